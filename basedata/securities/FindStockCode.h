#pragma once

#include <QString>

#include "basedata/securities/FindStockSQL.h"
#include "framework/form/QMForm.h"

class QLabel;
class QPushButton;
class QTabWidget;
class TDBGridEh;
class TQMQuery;
class TQmEdit;
class TfmDictionary;
class TfmListFrame;

/// The security finder "查找证券": page 1 searches tstockinfo and chooses a security, page 2 searches
/// the vendors' foreign securities and adds the chosen ones to tstockinfo. Its result is the chosen
/// (or last added) inter code.
class TFindStockCodeForm : public TQMForm {
    Q_OBJECT
public:
    /// `params`: the parameter text, parsed before the controls are made.
    TFindStockCodeForm(QWidget* owner, const QString& params);
    ~TFindStockCodeForm() override;

    /// The controls of one search page.
    struct TSearchPage {
        QWidget* sheet = nullptr;
        TfmListFrame* fmMarket = nullptr;
        TfmListFrame* fmStockType = nullptr;
        TfmDictionary* fmCodeType = nullptr;
        TQmEdit* edtCode = nullptr;
        TQmEdit* edtName = nullptr;
        QPushButton* btnFind = nullptr;
        QPushButton* btnClear = nullptr;
        TDBGridEh* grid = nullptr;
        TQMQuery* query = nullptr;
    };

    TFindStockParams Params;
    /// The chosen inter code; empty until one is chosen or added.
    QString Result;

    QTabWidget* pgcMain;
    TSearchPage pageStock;
    TSearchPage pageReuters;
    QLabel* lblHint;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    void btnFindStockClick();
    void btnFindReutersClick();
    void btnClearClick(TSearchPage& page);
    void btnOkClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void buildPage(TSearchPage& page, int number, const QString& caption);
    void fillPickers(TSearchPage& page, int number);
    QString startCodeType(const TSearchPage& page) const;
    void openSearch(TSearchPage& page, const QString& sql);
    bool reutersActive() const;
    void chooseStock();
    void addReutersStocks();
    /// Adds the vendor row on which the second page's query stands; false when it gets no inter code.
    bool addReutersStock();
};

/// The finder shown modally: its result (1 when a security was chosen) and the chosen inter code.
int FindStock(QWidget* owner, const QString& params, QString& interCode);
/// The finder while one exists, else nullptr.
TFindStockCodeForm* FindStockCodeForm();
