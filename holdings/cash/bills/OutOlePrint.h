#pragma once

#include <memory>

#include <QString>

#include "framework/form/QMForm.h"

class QComboBox;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;
class QTextDocument;

/// "打印预览": the saved payment order shown page by page, printed on an installed printer (or into a PDF file
/// beside the document) and saved elsewhere. The document is read from the saved file; nothing of it runs.
class TfmOutOlePrint : public TQMForm {
    Q_OBJECT
public:
    /// The entry of the printer list that prints into a PDF file beside the document.
    static QString PdfPrinterName();

    TfmOutOlePrint(QWidget* owner, const QString& documentPath, const QString& caption);
    ~TfmOutOlePrint() override;

    QComboBox* cbbPrinters;
    QComboBox* cbbSize;
    QPushButton* btnPrint;
    QPushButton* btnSaveAs;
    QPushButton* btnEdit;
    QPushButton* btn1;
    QPushButton* btnClose;
    QPrintPreviewWidget* preview;

    /// True once the order was printed.
    bool Printed() const { return m_printed; }
    void SetFullWidth();

    void FormCreate();
    void btnPrintClick();
    void cbbPrintersChange();
    void cbbSizeChange();
    void btnSaveAsClick();

protected:
    void FormShow() override;
    virtual void AfterPrint() {}
    virtual void BeforePrint() {}
    virtual void CenterPreview();

private:
    void paint(QPrinter* printer);

    QString m_path;
    QString m_caption;
    bool m_printed = false;
    std::unique_ptr<QTextDocument> m_document;
    std::unique_ptr<QPrinter> m_printer;
};
