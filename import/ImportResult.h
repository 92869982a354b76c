#pragma once

#include <QString>

#include "framework/form/QMForm.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

/// The summary of an import: total, valid, succeeded (with the inserted ones), failed and exceptional
/// records, and numbered detail lines behind "详细信息".
class TImportResultForm : public TQMForm {
    Q_OBJECT
public:
    explicit TImportResultForm(QWidget* owner = nullptr);

    void Reset();
    void SetTotal(int n);
    void SetAvailable(int n);
    void AddSuccess(int n);
    /// One inserted record: it counts as a success too.
    void AddInsert();
    /// One failure with its detail line.
    void AddFail(const QString& text);
    /// A numbered detail line that counts nothing; an empty text is ignored.
    void AddMessage(const QString& text);
    QString GetSummary() const;

    QLabel* lblTotal;
    QLabel* lblAvailable;
    QLabel* lblSuccess;
    QLabel* lblInsert;
    QLabel* lblFail;
    QLabel* lblException;
    QWidget* pnlTotal;
    QWidget* pnlAvailable;
    QWidget* pnlInsert;
    QWidget* pnlDetail;
    QPlainTextEdit* memDetail;
    QPushButton* btnOk;
    QPushButton* btnDetail;

public slots:
    void btnDetailClick();

protected:
    void FormShow() override;

private:
    void addDetail(const QString& text);

    int m_total = 0;
    int m_success = 0;
    int m_inserted = 0;
    int m_failure = 0;
    int m_detailLine = 0;
};
