#pragma once

/// Shows the batch stock frame (in a dialog of its own), then the batch futures form, through the UI driver: the
/// menu's way to the two screens, which the security window keeps on a hidden page and the futures window behind a
/// button. Their imports show their configuration dialogs. Returns 1.
int ShowBatchOpScreens();
