/*
 * Works out an investor's gift, shows it and pays it. SetInvestorType stores the kind and calls
 * GetGoldClaim, which leaves the amount in valueClaim; TakeGold later pays from those two fields.
 * SetInvestorType therefore has to run at each showing before the gift can be taken, or the values
 * of the previous one are still in place.
 */
#include "game/ui/InvestorPopup.h"

#include "engine/core/Fields.h"
#include "game/core/RestaurantCtrl.h"
#include "game/data/NumberFormat.h"
#include "game/data/Rounding.h"
#include "game/economy/GemCtrl.h"
#include "game/economy/GoldCtrl.h"
#include "game/economy/MenuCtrl.h"
#include "game/economy/VaultCtrl.h"
#include "game/ui/PopupManager.h"

ENGINE_REGISTER_COMPONENT(InvestorPopup, BasePopup) {
  t.Field("valueClaimText", &InvestorPopup::valueClaimText)
      .Field("goldImage", &InvestorPopup::goldImage)
      .Field("gemImage", &InvestorPopup::gemImage)
      .Field("valueClaim", &InvestorPopup::valueClaim)
      .Field("investorType", &InvestorPopup::investorType);
}

void InvestorPopup::LoadComponents() {
  BasePopup::LoadComponents();
  if (!valueClaimText) {
    engine::SceneObject* o = FindChildByName("ValueClaimText");
    valueClaimText = engine::Ref<engine::Text>(o ? o->GetComponent<engine::Text>() : nullptr);
  }
  if (!goldImage) goldImage = FindChildByName("GoldImage");
  if (!gemImage) gemImage = FindChildByName("GemImage");
}

void InvestorPopup::SetInvestorType(::InvestorType type) {
  investorType = type;
  // Both pictures are set each time, so the one left from an earlier kind is switched off.
  if (engine::SceneObject* o = goldImage.Get()) o->SetActive(type == ::InvestorType::GOLD);
  if (engine::SceneObject* o = gemImage.Get()) o->SetActive(type == ::InvestorType::GEM);
  GetGoldClaim(type);
}

void InvestorPopup::GetGoldClaim(::InvestorType type) {
  // A gem gift starts from 1, so its amount is the rounded vault factor alone.
  double base = 1.0;
  if (type != ::InvestorType::GEM) {
    const RestaurantCtrl* restaurant = RestaurantCtrl::Instance();
    const MenuCtrl* menu = restaurant ? restaurant->MenuCtrl() : nullptr;
    // Without a restaurant or menu there is no profit to base the gift on, and the gold offer is
    // 0.
    base = menu ? menu->GetAllProfit() : 0.0;
  }
  const VaultCtrl* vault = VaultCtrl::Instance();
  const double multi = vault ? static_cast<double>(vault->GetMultiOfferInvestor()) : 1.0;
  // Ties go to the even neighbour: a product of 12.5 gives 12 and 13.5 gives 14. The rounded
  // number is kept, so the text and the payout start from the same value.
  valueClaim = Rounding::HalfEven(base * multi);
  if (engine::Text* t = valueClaimText.Get()) t->SetText(NumberFormat::Format(valueClaim));
}

void InvestorPopup::TakeGold() {
  // The start point of the flight is read while the popup is still up, before HidePopup is called.
  const engine::Vec3 from = Object()->Position();
  if (investorType == ::InvestorType::GEM) {
    if (GemCtrl* gem = GemCtrl::Instance()) gem->CollectGemAnim(from, valueClaim);
  } else if (GoldCtrl* gold = GoldCtrl::Instance()) {
    gold->CollectGoldAnim(from, valueClaim);
  }
  if (PopupManager* popups = PopupManager::Instance()) popups->HidePopup(PopupName::INVESTOR);
}
