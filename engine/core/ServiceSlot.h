#pragma once
// The state of a replaceable service in the engine context: the one the host or a test installed, and
// the built-in one used until then (made with the context, dropped with it).
//
//   AudioDevice& AudioDevice::Current() { return EngineContext::Current().Get<Slot>().Current(); }
namespace engine {

template <class Service, class BuiltIn = Service>
struct ServiceSlot {
  Service* installed = nullptr;
  BuiltIn builtIn;

  Service& Current() { return installed ? *installed : builtIn; }
};

}  // namespace engine
