// The entry points of the derivatives subsystem.
#include "basedata/derivatives/swaps/SwapContract.h"

/// The swap contract window on the host's parameter text; the host docks it.
extern "C" QWidget* SetSwapContract(QWidget* owner, const char* params) {
    SwapContractParams() = QString::fromUtf8(params ? params : "");
    return new TfrmSwapContract(owner, SwapContractParams());
}
