#pragma once
// One vibration pulse, only where the device can vibrate and the player left vibration on
// ("IS_VIBRATION_ON"). Stateless; which game events vibrate is the callers' choice.
class VibrationUtils {
 public:
  static void Vibration();
};
