#pragma once

#include <QString>
#include <QStringList>

// The rules of the cash change dialog that need no widgets: the type flip of the target-amount mode, the red
// amounts, the estimate, the availability texts, the confirmation question, the memo and the re-entry comparison.

/// The type a target-amount delta turns the code into: a negative delta turns an increase into its decrease, a
/// zero or positive one a decrease into its increase; other codes stay.
int FlipChangeType(int code, double delta);
/// The amount is drawn red: 109, 111 and 172, and 152 too in target-amount mode.
bool IsDecreaseAmount(int code, bool targetMode);

/// The figures of the estimate panel.
struct TCashPreview {
    double cash = 0;
    double futures = 0;
    double frozen = 0;
    double unfrozen = 0;
};
/// Which amount of a change or freeze dialog the operator typed: the adjustment X or the balance T to reach.
enum class TAmountEntry { None, Adjustment, Target };
/// The estimate after the adjustment, from the adjustment X or the target T (`value`) by `typed`; None keeps
/// `base`.
TCashPreview AdjustPreview(int code, TAmountEntry typed, double value, const TCashPreview& base);

/// The unit's figures the availability of an entry is judged by.
struct TChangeAvailability {
    double unitAvailable = 0; ///< T+0 or T+1 by the effective date
    double derivativeEnable = 0;
    double futuresBalance = 0;
    double futuresFrozen = 0;
    QString overDraft;
    bool managementUnit = false; ///< parameter 61055 '1': "管理单元" in the refusal of 108
};
/// The outcome of one availability test: nothing to say, a question (No ends) or a refusal.
struct TChangeShortfall {
    enum Kind { None, Ask, Refuse } kind = None;
    QString text;
};
/// The unit-level test of an entry of `amount` by type (the fund-level question of 108 is the caller's).
TChangeShortfall ChangeShortfall(int code, double amount, const TChangeAvailability& unit);

/// The unit-level test of the modify dialog: 108, 109 and 152 as an entry, 111 against the index-futures margin
/// balance's texts; other types pass.
TChangeShortfall ModifyShortfall(int code, double amount, const TChangeAvailability& unit);

/// The confirmation question of parameter 20901 ("" for a type without one).
QString ChangeConfirmQuestion(int code, const QString& assetName, const QString& amountText, bool managementWord);

/// The memo sent: the operation name, ":" and the remark when there is one, cut to 128 bytes; with the GRUN box
/// shown and unticked cut to 118 bytes and followed by "(不传GRUN)".
QString ChangeMemo(int code, const QString& remark, bool grunShown, bool grunTicked);

/// What a re-entry compares with the pending record.
struct TChangeEntry {
    QString code;
    QString fundId;
    QString assetId;
    QString currency;
    QString enableDate; ///< yyyymmdd
    QString point;
    double amount = 0;
    QString memo; ///< the stored record's only
};
/// The mismatches of the entry with the stored record, each preceded by a line break.
QString ReentryMismatches(const TChangeEntry& stored, const TChangeEntry& entered, bool grunShown, bool grunTicked,
                          const QString& fundWord);
