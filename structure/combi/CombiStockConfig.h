#pragma once

#include <QString>
#include <QStringList>

#include "framework/form/QMForm.h"

class QCheckBox;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TQmComboBox;
class TfmWzStockCode;

/// "批量添加": securities of a dimension class's items added to a combi's constituent lines ("inner code|report
/// code|name|target weight %|position flag|"), with the item weight as target weight; nothing is saved here.
class TfrmCombiStockConfig : public TQMForm {
    Q_OBJECT
public:
    TfrmCombiStockConfig(const QString& fundId, const QString& combiId, QStringList& lines, QWidget* owner = nullptr);

    TQmComboBox* cboDimensionClass;
    QCheckBox* chkFund;
    QTreeWidget* trvDimension;
    QTableWidget* dbgStock;
    QPushButton* btnSelect;
    QPushButton* btnDelete;
    QPushButton* btnSelectAll;
    TfmWzStockCode* fmStockCode;
    QPushButton* btnAdd;
    QTableWidget* dbgCombiStock;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    void BuildTree();
    void ShowNodeStocks(const QTreeWidgetItem* node);
    /// Adds the chosen rows of the security grid (every row with `all`), naming the refused ones.
    void AddStocks(bool all);
    void btnAddClick();
    void btnDeleteClick();
    void btnOkClick();

protected:
    void FormShow() override;

private:
    void buildLayout();
    void addConstituent(const QString& code, const QString& reportCode, const QString& weight, const QString& name,
                        const QString& flag = QStringLiteral("1"));
    QString fundCondition() const;

    QString m_fundId;
    QString m_combiId;
    QStringList& m_lines;
};

/// Opens the dialog modally: 1 on OK with the lines rewritten, 0 on cancel, -1 after the message of an error.
int ConfigCombiStocks(const QString& fundId, const QString& combiId, QStringList& lines);
