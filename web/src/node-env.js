// The unit tests under node: the program sees node's TMPDIR and GTEST_* variables (Emscripten's own
// environment has neither), so each run keeps its temporary files in a folder of its own and a run can
// be split into shards.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  if (typeof process === 'undefined') return;
  for (const name of Object.keys(process.env))
    if (name === 'TMPDIR' || name.startsWith('GTEST_')) ENV[name] = process.env[name];
});
