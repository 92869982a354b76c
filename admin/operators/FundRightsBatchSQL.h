#pragma once

#include <initializer_list>

#include <QString>
#include <QStringList>

// The statements of the batch setting of operate-fund rights and of the fund right equalisation, built without
// widgets. The selects that read the rows as they are run while the statements are built, before any is written.

/// The keys of the `topfundright` rows a run adds, modifies and removes: "operator,fund,asset unit,combi" each,
/// every key once.
struct TFundRightKeys {
    QStringList Added;
    QStringList Modified;
    QStringList Removed;

    static void add(QStringList& list, const QString& key);
    /// Runs `sql` (columns operator, fund, asset unit, combi) and adds every row's key to `list`.
    static void record(QStringList& list, const QString& sql);
    void merge(const TFundRightKeys& other);
    /// Sends the "topfundright" batch notifications of the refresh types in that order (2 removed, 3 modified, 1
    /// added), an empty list included.
    void send(std::initializer_list<int> types) const;
};

/// One node of the batch tree with the rights to grant (digits of state 1) and to take away (state 2).
struct TBatchNode {
    int Layer = 1; ///< 1 fund, 2 asset unit, 3 combi
    int Fund = -1;
    int Asset = -1;
    int Combi = -1;
    QString Grant;
    QString GrantNames; ///< the names of the digits joined by ","
    QString Take;
};

/// The words of the log lines: the fund word and the combi word.
struct TBatchWords {
    QString Fund = QStringLiteral("基金");
    QString Combi = QStringLiteral("组合");
};

/// Digits that `text` holds, each once, in ascending order; a loaded "0" holds none.
QString SortedDigits(const QString& text);
/// `text` without the digits of `digits`.
QString WithoutDigits(const QString& text, const QString& digits);
/// The digits of `text` that also occur in `other`, in the order of `text`.
QString CommonDigits(const QString& text, const QString& other);
/// The names of the digits of `digits` joined by ",".
QString FundRightNamesOf(const QString& digits);

/// The statements for operator `op` and one node (each ending with ";"), its keys recorded in `keys` and its log
/// lines appended to `log`. `overwrite` is the grant mode "覆盖"; otherwise grants are appended ("追加").
QString BatchNodeStatements(int op, const TBatchNode& node, bool overwrite, const TBatchWords& words,
                            TFundRightKeys& keys, QString& log);

/// One run of the fund right equalisation: source and target fund, asset unit and combi (-1 where the level
/// does not read them), the chosen level, the number of layers, "所选目标与源各层次权限等同" and the mode.
struct TEqualRun {
    int SourceFund = -1;
    int SourceAsset = -1;
    int SourceCombi = -1;
    int TargetFund = -1;
    int TargetAsset = -1;
    int TargetCombi = -1;
    int Level = 1;
    int Layers = 3;
    bool All = false;
    bool Overwrite = false;

    bool SameSourceAndTarget() const {
        return SourceFund == TargetFund && SourceAsset == TargetAsset && SourceCombi == TargetCombi;
    }
};

/// The log text of a run: fund word + "权限等同[源" ... ",操作员代码:" + operators + "]".
QString EqualLogText(const TEqualRun& run, const QString& fundWord, const QString& operators);
/// The statements that give operator `op` the source's rights on the target, layer by layer; keys in `keys`.
QString EqualStatements(const TEqualRun& run, int op, TFundRightKeys& keys);
