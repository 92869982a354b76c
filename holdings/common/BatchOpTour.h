#pragma once

/// Shows the batch stock frame (in a dialog of its own), the batch futures form and the configuration dialogs of
/// their imports, each once, through the UI driver: the opener that lets the host's tour picture them until the
/// holdings windows that embed them exist. Returns 1.
int ShowBatchOpScreens();
