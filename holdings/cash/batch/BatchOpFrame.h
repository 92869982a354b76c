#pragma once

#include <memory>

#include <QList>
#include <QString>
#include <QWidget>

#include "platform/controls/GridRecords.h"

class QPushButton;
class TBatchOpImportBase;
class TDBGridEh;
class TLayoutBtn;
class TQMQuery;

/// The frame both batch operation screens share: a grid over an empty row set that an import fills, the buttons
/// "导入业务", "处理业务", "删除", "清空", "打印", "导出" and "布局设置"; the derived screen gives the row set, its
/// columns, the parser and the processing.
class TfrmBatchOpFrame : public QWidget {
    Q_OBJECT
public:
    TQMQuery* qryInput;
    TDBGridEh* dbgrdInput;
    QPushButton* btnImport;
    QPushButton* btnDeal;
    QPushButton* btn1;
    QPushButton* btn3;
    QPushButton* btn2;
    QPushButton* btn6;
    TLayoutBtn* btnLayout;

    void btnImportClick();
    virtual void btnDealClick() = 0;
    /// "删除": the current row after the question.
    void btn1Click();
    /// "清空": the grid reopened empty.
    void btn3Click();
    void btn2Click();
    void btn6Click();
    /// The grid's rows with their results, one '|'-joined line per row of the fields named.
    QStringList RowTexts(const QStringList& fields) const;
    /// The parser of the imports; nullptr before the first.
    const TBatchOpImportBase* Parser() const { return m_parser.get(); }

protected:
    /// `emptySql` is the row set's statement, `gridName` the layout key, `title` the print and export name.
    TfrmBatchOpFrame(QWidget* parent, const QString& emptySql, const QList<TColumnEh>& columns, const QString& gridName,
                     const QString& title, const QString& errorText);
    ~TfrmBatchOpFrame() override;
    virtual std::unique_ptr<TBatchOpImportBase> createParser() = 0;
    void reopen();
    QString rowText(const char* field) const;
    void setResult(const QString& text);

private:
    QString m_emptySql;
    QString m_title;
    QString m_errorText;
    std::unique_ptr<TBatchOpImportBase> m_parser;
};
