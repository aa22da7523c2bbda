#!/usr/bin/python3
"""Starts the installed Orca for a test: its debug log is the speech log.

    orca_run.py <log file>

Orca writes what it would speak into its debug log as "SPEECH OUTPUT: '...'"
lines. Three things differ from `orca --debug-file <log>`, for a test:
- the log is opened line-buffered, so each line is there as soon as it is
  spoken (Orca opens it block-buffered, and the lines came seconds late);
- no speech synthesizer: the speech-dispatcher client is hidden from Orca, so
  it speaks only into the log and starts no speech server;
- other Orcas of the same user (another test running beside this one) are
  neither looked for nor replaced, and the process keeps its own name.
"""

import builtins
import runpy
import sys

log_path = sys.argv[1]
sys.modules["speechd"] = None  # makes `import speechd` fail: no synthesizer

real_open = builtins.open


def open_log_line_buffered(file, mode="r", *args, **kwargs):
    if file == log_path and "w" in mode:
        return real_open(file, mode, buffering=1, encoding="utf-8", errors="replace")
    return real_open(file, mode, *args, **kwargs)


builtins.open = open_log_line_buffered
sys.argv = ["orca", "--debug-file", log_path]
launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
launcher["main"].__globals__["otherOrcas"] = lambda: []
launcher["main"].__globals__["setProcessName"] = lambda name: False
sys.exit(launcher["main"]())
