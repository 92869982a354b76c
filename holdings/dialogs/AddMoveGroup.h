#pragma once

#include <QString>
#include <QStringList>

#include "framework/form/QMForm.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TQmComboBox;
class TfmListFrame;

/// A captioned list picker of the move windows, of one or several choices.
TfmListFrame* MovePicker(const char* name, const QString& caption, bool multi, QWidget* parent);
/// The funds that take part in the moves of available cash (market type other than '1'), "fund id|fund name".
QStringList MoveFundItems();
/// The asset units of those funds among the ','-list of funds (every such fund when empty), "asset id|asset name";
/// raises for a list that is not one of ids.
QStringList MoveAssetItems(const QString& fundIds);

/// "新增组合": creates (mode "0") or modifies (mode "1") a transfer group of tmovegroups. The values are bound,
/// never spliced into the statement; a new group takes the number shown, or the next free one when another
/// operator took it meanwhile. The name stays as it is in modify mode.
class TFormAddMoveGroup : public TQMForm {
    Q_OBJECT
public:
    TFormAddMoveGroup(QWidget* owner, const QString& mode, const QString& groupName, const QString& groupId,
                      const QString& fundIds, int targetFund, const QString& inAsset, const QString& outAssets,
                      const QString& currencyNo, const QString& rate);

    QLabel* GroupID;
    QLineEdit* GroupName;
    TfmListFrame* fmfnd;
    TfmListFrame* fmfndTarget;
    TfmListFrame* AssetOut;
    TfmListFrame* AssetIn;
    TQmComboBox* fmCurrency;
    QLineEdit* MoveRate;
    QPushButton* btn_ok;
    QPushButton* btn_cnl;

    QString GroupMode;
    QString GroupNameText;
    QString GroupIdText;
    QString GroupFundIds;
    int GroupTargetFund = 0;
    QString GroupInAsset;
    QString GroupOutAssets;
    QString GroupCurrencyNo;
    QString GroupRateText;

    void FormCreate();
    void fmfndValidate();
    void fmfndtargetValidate();
    void btn_okClick();

private:
    /// The first failed check's message with its control; true when every check passed.
    bool CheckEntries();
    void SaveGroup();
};
