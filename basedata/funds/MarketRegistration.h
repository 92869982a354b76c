#pragma once

/// Registers the list frames of kinds 12, 28, 30 and 52 with the frame host (done when the module loads).
void RegisterMarketFrames();
