#!/usr/bin/python3
# Runs Orca, the screen reader, on the tests' private desktop as its own launcher does, less
# the launcher's first step, which ends every other Orca of the same user on the machine (or,
# without --replace, refuses to start beside one): the tests run several at once, and beside
# whoever else uses the machine. Usage: run_orca.py PREFERENCES_FOLDER DEBUG_LOG
# The debug log is written a line at a time, so that it can be read while Orca runs.

import sys

from orca import debug

prefs, log = sys.argv[1], sys.argv[2]
debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(log, "w", buffering=1)

from orca import orca

manager = orca.getSettingsManager()
manager.activate(prefs, {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
