#pragma once
// The components that tests define for content of their own, registered by the test main. A test class
// in an anonymous namespace is registered by its own fixture instead (engine::RegisterClass).

void RegisterTestTypes();
