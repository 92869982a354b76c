#pragma once

#include <QStringList>

#include "framework/form/QMForm.h"

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class QTreeWidget;
class TQmBitBtn;

/// "提示": one message and, behind the detail switch, a list of detail rows ("cell|cell|…", the first cell the row's
/// caption) under columns given as "caption|width^caption|width…". Opens with the details collapsed.
class TmavufrmErrorDlg : public TQMForm {
    Q_OBJECT
public:
    explicit TmavufrmErrorDlg(QWidget* owner = nullptr);

    QFrame* pnlTop;
    QLabel* lblTitleName;
    QToolButton* spbDetail;
    TQmBitBtn* btnEnter;
    TQmBitBtn* qmbtbtnCancel;
    QFrame* pnlBvl;
    QFrame* bvlTop;
    QTreeWidget* lsvDetail;

    QString Columns;
    /// The caller's rows; none: no detail switch.
    const QStringList* Rows = nullptr;
    int MinWidth = 0;
    bool YesNo = false;

    void spbDetailClick();

protected:
    void FormShow() override;

private:
    void fillDetails();
};

/// Shows the dialog modally with the message, the column text, the rows (none: no details) and the minimum width;
/// with `yesNo` its buttons read "是" and "否", else only "确定(&O)" is shown. True when closed with OK.
bool ShowErrorDetailDialog(const QString& message, const QString& columns, const QStringList* rows, int minWidth,
                           bool yesNo);
