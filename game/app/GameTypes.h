#pragma once
// Every class that content names, every content file kind and every content rule, of the engine's
// modules and the game's layers: the host, the test mains, the tools and the benchmarks call it once
// before loading content (calling it again does nothing new).

void RegisterGameTypes();
