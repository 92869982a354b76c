#pragma once

#include <QDialog>
#include <QImage>

#include "platform/host/UiBackend.h"

class QLabel;
class QPushButton;

namespace mavu::host {

/// Paints every page of the source on the printer (set up for them), each after the first on a new page.
void PrintPages(PageSource& pages, QPrinter& printer);

/// Page `page` of the source as a picture of the printer's page rectangle at its resolution; null when there is
/// no such page.
QImage PageImage(PageSource& pages, QPrinter& printer, int page);

/// The preview window of pages laid out one at a time: the page shown, "上一页"/"下一页", "打印" and "关闭".
/// A page is laid out when it is first asked for; only the picture of the page shown is kept.
class PagePreviewDialog : public QDialog {
public:
    /// The printer is the one the pages are set up for; the first page is shown.
    PagePreviewDialog(PageSource& pages, QPrinter& printer, QWidget* parent = nullptr);

    int page() const { return m_page; }
    /// Shows page `page` (from 0); a page the source does not have is not shown.
    void showPage(int page);
    /// True once the pages went to the printer.
    bool printed() const { return m_printed; }

private:
    void print();

    PageSource& m_pages;
    QPrinter& m_printer;
    int m_page = -1;
    bool m_printed = false;
    QLabel* m_picture;
    QLabel* m_number;
    QPushButton* m_previous;
    QPushButton* m_next;
};

} // namespace mavu::host
