/*
 * Pages a select's result on the client: RunSQL() opens the whole result and showPage() filters it
 * down to one range of row numbers. The buttons and the size box only change the page or size and
 * emit ChangePage; the receiver has to call RunSQL() again for the new page to appear.
 */
#include "platform/controls/PageGuide.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "platform/dataset/QMQuery.h"

TPageGuide::TPageGuide(QWidget* parent)
    : QWidget(parent), m_prior(new QToolButton(this)), m_next(new QToolButton(this)), m_pageLabel(new QLabel(this)),
      m_sizes(new QComboBox(this)) {
    auto* layout = new QHBoxLayout(this);
    m_prior->setText(QStringLiteral("上一页"));
    m_next->setText(QStringLiteral("下一页"));
    m_sizes->addItems({QStringLiteral("200"), QStringLiteral("500"), QStringLiteral("1000")});
    layout->addWidget(m_prior);
    layout->addWidget(m_pageLabel);
    layout->addWidget(m_next);
    layout->addWidget(new QLabel(QStringLiteral("每页行数："), this));
    layout->addWidget(m_sizes);
    layout->addStretch();
    connect(m_prior, &QToolButton::clicked, this, [this] { moveTo(m_page - 1); });
    connect(m_next, &QToolButton::clicked, this, [this] { moveTo(m_page + 1); });
    connect(m_sizes, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        m_pageSize = text.toInt();
        // Page 1 is always in range, so a new size emits ChangePage even when the first page is
        // already shown.
        moveTo(1);
    });
}

void TPageGuide::setPaging(bool on) {
    m_paging = on;
    Reset();
}

void TPageGuide::setPageSizes(const QStringList& sizes) {
    // Refilling the box changes its current text, which would overwrite m_pageSize and emit
    // ChangePage.
    const QSignalBlocker blocker(m_sizes);
    m_sizes->clear();
    m_sizes->addItems(sizes);
    m_sizes->setCurrentText(QString::number(m_pageSize));
}

void TPageGuide::setPageSize(int size) {
    const QSignalBlocker blocker(m_sizes);
    m_pageSize = size;
    m_sizes->setCurrentText(QString::number(size));
}

void TPageGuide::Reset() {
    m_page = 1;
    // With one page known, moving on does nothing until the next run counts the pages.
    m_pages = 1;
    m_pageLabel->clear();
}

void TPageGuide::moveTo(int page) {
    if (page >= 1 && page <= m_pages) {
        m_page = page;
        emit ChangePage();
    }
}

void TPageGuide::RunSQL(TQMQuery* query, const QString& sql) {
    // Whatever is bound to the query sees the page once, not the closed query, the whole result and the filter
    // steps in turn.
    query->DisableControls();
    try {
        query->Close();
        // The last page's filter has to go before opening, so that showPage() counts the new
        // result without it.
        query->setFiltered(false);
        query->SQL().Clear();
        query->SQL().Add(sql);
        query->Open();
        if (m_paging) {
            showPage(query);
        }
    } catch (...) {
        // Balances DisableControls() before the error goes on to the caller.
        query->EnableControls();
        throw;
    }
    query->EnableControls();
}

void TPageGuide::showPage(TQMQuery* query) {
    const int rows = query->RecordCount();
    // Rounds up: 450 rows at 200 a page give (450 + 199) / 200 = 3 pages, and no rows still give
    // 1.
    m_pages = qMax(1, (rows + m_pageSize - 1) / m_pageSize);
    // A result that has shrunk since the last run may no longer have the current page; the last
    // one is shown then.
    m_page = qMin(m_page, m_pages);
    // Page 3 at 200 a page starts at row 401 and the filter ends at 600; a short last page simply
    // has fewer rows.
    const int first = (m_page - 1) * m_pageSize + 1;
    query->setFilter(QStringLiteral(" rownum >= %1 and rownum <= %2").arg(first).arg(first + m_pageSize - 1));
    query->setFiltered(true);
    m_pageLabel->setText(QStringLiteral("%1/%2").arg(m_page).arg(m_pages));
    m_prior->setEnabled(m_page > 1);
    m_next->setEnabled(m_page < m_pages);
}
