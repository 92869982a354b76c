#pragma once

#include <QString>
#include <QStringList>

// The availability check a pending cash operation passes before its review applies it, and the notice that
// follows a review which left a fund's available cash negative.

/// The review row the check reads: the operation and where it takes cash or margin from.
struct TCashReviewRow {
    int Code = 0; ///< vc_busin_opflag
    double Amount = 0;
    QString BatchNo;
    QString FundId;
    QString AssetId;
    QString CurrencyNo;
    int OperateEnableDate = 0;
    QString FundName;
    QString AssetName;
    QString CurrencyName;
};

/// One comparison of an amount with what is available. A shortfall passes a batch review when the overdraft flag
/// is "1" and is refused (the text in `msg`) otherwise; an interactive review shows the refusal, or asks when
/// the flag is "1".
bool CheckOneAvailable(const QString& overDraft, bool interactive, QString& msg, const QString& operation,
                       const QString& availName, double amount, double available);

/// The check of one review pass over the rows of the review list. Each batch is tested once per pass.
class TCashAvailableChecker {
public:
    /// `switches` is system parameter 60604: holding '2' judges a margin decrease (109) on the instruction side.
    explicit TCashAvailableChecker(QString switches) : m_switches(std::move(switches)) {}

    /// Starts a review pass: no batch has been tested.
    void ClearTestedBatches() { m_testedBatches.clear(); }
    const QStringList& TestedBatches() const { return m_testedBatches; }

    /// True when the row may pass. Interactive (a single-row review) shows refusals and may ask; a batch review
    /// leaves a refusal's text in `msg` and asks nothing.
    bool CheckCashAvailable(const TCashReviewRow& row, QString& msg, bool interactive);

private:
    bool checkByCode(const TCashReviewRow& row, const QString& overDraft, double assetAvail, double derivative,
                     double futuresBalance, QString& msg, bool interactive) const;

    QString m_switches;
    QStringList m_testedBatches;
};

/// Host message 435/1 to every operator: after `operation` on the row's asset unit the fund's available cash in
/// the row's currency is negative. True when it was sent.
bool SendNegativeCashNotice(const TCashReviewRow& row, const QString& operation);
