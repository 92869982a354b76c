// The frame classes of the derivatives windows, registered with the frame host when the module loads.
#include "basedata/derivatives/BackFeeSetFrame.h"
#include "basedata/derivatives/BrokerFileImport.h"
#include "basedata/derivatives/BrokerFilePathSetFrame.h"
#include "basedata/derivatives/ContractRuleDetailInfoSetFrame.h"
#include "basedata/derivatives/ContractRuleInfoSetFrame.h"
#include "basedata/derivatives/FutureDepositRatioSetFrame.h"
#include "basedata/derivatives/FutureKindFrame.h"
#include "basedata/derivatives/FuturesInfoSetFrame.h"
#include "basedata/derivatives/FuturesSpread.h"
#include "basedata/derivatives/HisFutureDepositRatioSetFrame.h"
#include "basedata/derivatives/KindMap.h"
#include "basedata/derivatives/MarginInfoSetFrame.h"
#include "basedata/derivatives/MarginInterestSetFrame.h"
#include "basedata/derivatives/OptionInfoSetFrame.h"
#include "basedata/derivatives/PriceIntervalSetFrame.h"
#include "basedata/derivatives/SwapCoefficientSetFrame.h"
#include "framework/FrameRegistry.h"

namespace {

// Ties a class name to a factory that creates the frame with `new` under the given owner. The
// lambda captures nothing; the concrete type comes from the template argument alone, so the text
// and the type must be kept in step by hand at each call.
template <class Frame> void registerFrame(const char* className) {
    RegisterFrameClass(QString::fromLatin1(className), [](QWidget* owner) { return new Frame(owner); });
}

// The registrations run as a side effect of initialising this constant. The comma operator
// evaluates them from left to right, discards their results and leaves the final `true` as the
// value. This happens during static initialisation, before any ordinary code of the module, so
// RegisterFrameClass must already be usable then. A new frame needs its header included above and
// an entry before the `true`. The text has to be the class name, which can differ from the
// header's: HisFutureDepositRatioSetFrame.h goes with THisFutureDepositRatioSetForm.
const bool registered = (registerFrame<TfmFutureKind>("TfmFutureKind"), registerFrame<TFrameKindMap>("TFrameKindMap"),
                         registerFrame<TPriceIntervalSetFrameForm>("TPriceIntervalSetFrameForm"),
                         registerFrame<TContractRuleInfoSetFrameForm>("TContractRuleInfoSetFrameForm"),
                         registerFrame<TContractRuleDetailInfoSetFrameForm>("TContractRuleDetailInfoSetFrameForm"),
                         registerFrame<TFuturesSpreadForm>("TFuturesSpreadForm"),
                         registerFrame<TMarginInterestSetFrameForm>("TMarginInterestSetFrameForm"),
                         registerFrame<TMarginInfoSetFrameForm>("TMarginInfoSetFrameForm"),
                         registerFrame<TSwapCoefficientSetFrameForm>("TSwapCoefficientSetFrameForm"),
                         registerFrame<TFutureDepositRatioSetFrameForm>("TFutureDepositRatioSetFrameForm"),
                         registerFrame<THisFutureDepositRatioSetForm>("THisFutureDepositRatioSetForm"),
                         registerFrame<TFuturesInfoSetFrameForm>("TFuturesInfoSetFrameForm"),
                         registerFrame<TOptionInfoSetFrameForm>("TOptionInfoSetFrameForm"),
                         registerFrame<TBackFeeSetFrameForm>("TBackFeeSetFrameForm"), true);

// The broker margin-file import and paths, tabs 3 and 4 of the margin-ratio frame host.
const bool brokerFilesRegistered = (registerFrame<TBrokerFileImport>("TBrokerFileImport"),
                                    registerFrame<TBrokerFilePathSetFrameForm>("TBrokerFilePathSetFrameForm"), true);

} // namespace
