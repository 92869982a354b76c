#pragma once

#include <QString>

// The display texts of the freeze, review and operation lists and of the review page's detail panel.

namespace stocktexts {

/// A yyyymmdd integer as "yyyy-MM-dd"; empty for 0, a negative number or blank; any other text unchanged.
QString FormatDateInt(const QString& value);
/// A hhmmss integer as "hh:nn:ss"; empty for 0, a negative number or blank; any other text unchanged.
QString FormatTimeInt(const QString& value);
/// The review list's long/short flag: '1' "多仓", '2' "空仓", 'b' "备兑空仓", anything else empty.
QString PositionFlagText(const QString& flag);
/// The operation list's long/short flag: "多仓" for '1', "空仓" for any other value.
QString OperPositionFlagText(const QString& flag);
/// The standard-bond influence of pledges 241 and 242; empty for any other operation.
QString InfluenceStdText(const QString& opFlag, const QString& value);
/// '1' "已处理", '0' "未处理", anything else empty.
QString DealFlagText(const QString& flag);
/// '1' "已删除", '0' "未删除", anything else empty.
QString DelStatusText(const QString& status);
/// The operation list's "是否调整成本" of an operation's `vc_adjust_invest` (system parameter 60410 names the
/// carried-over kinds of securities that are no futures).
QString AdjustInvestText(const QString& value, const QString& businName, const QString& assetClass);
/// The operation list's "调整收益类型" of an operation's `vc_adjust_profit` (system parameter 60817).
QString OperAdjustProfitText(const QString& value, const QString& businName, const QString& assetClass);
/// The review list's and the detail panel's "调整收益": the operation list's text, nothing for a security of
/// type 'R'.
QString AdjustProfitText(const QString& value, const QString& businName, const QString& assetClass,
                         const QString& stockType);
/// A number with `decimals` decimals, thousands grouped by ',' when `grouped` ("#,0.00"); blank stays blank.
QString AmountText(const QString& text, int decimals, bool grouped = true);

} // namespace stocktexts
