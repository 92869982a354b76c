#pragma once

#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QToolButton;
class TQMQuery;

/// The paging bar of a list: runs a select on a query and, while paging is on, shows one page of
/// its rows at a time through the query's rownum filter.
class TPageGuide : public QWidget {
    Q_OBJECT
public:
    explicit TPageGuide(QWidget* parent = nullptr);

    bool Paging() const { return m_paging; }
    void setPaging(bool on);
    int PageSize() const { return m_pageSize; }
    void setPageSize(int size);
    /// The page sizes offered, in place of the default ones.
    void setPageSizes(const QStringList& sizes);
    /// The page shown, from 1.
    int Page() const { return m_page; }
    /// The number of pages of the last run (at least 1).
    int PageCount() const { return m_pages; }
    /// Moves to the next page as the next-page button does (ChangePage follows); nothing on the last.
    void NextPage() { moveTo(m_page + 1); }
    /// Back to the first page.
    void Reset();
    /// Makes `sql` the query's text and opens it on the current page.
    void RunSQL(TQMQuery* query, const QString& sql);

signals:
    /// The operator moved to another page or chose another page size.
    void ChangePage();

private:
    void showPage(TQMQuery* query);
    void moveTo(int page);

    QToolButton* m_prior;
    QToolButton* m_next;
    QLabel* m_pageLabel;
    QComboBox* m_sizes;
    bool m_paging = false;
    int m_pageSize = 200;
    int m_page = 1;
    int m_pages = 1;
};
