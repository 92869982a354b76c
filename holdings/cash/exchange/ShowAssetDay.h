#pragma once

#include <functional>

#include <QFrame>
#include <QString>

class QPushButton;
class QWidget;
class TDBGridEh;
class TQMQuery;
class TfrExchangeSearch;

/// Opens `sql` on the list and goes back to the row that was current (the first when it is gone). A failure
/// shows `failure` + the error text, writes it with " The Sql is:" and the statement to the host log and gives
/// false. `after` runs on the opened list before the row comes back.
bool ReopenList(TQMQuery& list, const QString& sql, const QString& failure, const std::function<void()>& after = {});

/// The daily cash rows of asset units per currency (tassetday or thisassetday), with the entrust side's
/// available cash on the rows of each fund's business date. Embedded by the exchange window, which drives it in
/// multi-currency mode with its own buttons.
class TfrmShowAssetDay : public QFrame {
    Q_OBJECT
public:
    explicit TfrmShowAssetDay(QWidget* parent = nullptr);

    QWidget* pnl1;
    QPushButton* btnSearch;
    QPushButton* btnRefresh;
    TQMQuery* qryShow;
    TDBGridEh* dbehShow;

    /// 1 lists multi-currency funds only; the frame's button panel is hidden.
    void SetMultiCurrencyMode(int mode);
    /// Builds and opens the listing, after the finder when `askConditions`.
    void QueryAssetDay(bool askConditions);
    /// Opens the current listing's statement again.
    void ReopenQuery();
    void FreeSearchForm();
    TfrExchangeSearch* SearchForm() const { return m_searchForm; }

private:
    void FillEnableBalances();

    int m_multiCurrencyMode = 0;
    TfrExchangeSearch* m_searchForm = nullptr;
};
