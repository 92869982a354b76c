/*
 * Shows a message box whose detail list can be folded in and out. ShowErrorDetailDialog fills the
 * public fields before ShowModal, because FormShow reads them to size the window, place the
 * buttons and load the list. The dialog opens folded, and spbDetailClick then changes the window
 * height by the height of the detail area.
 */
#include "basedata/brokers/trading/mavufrmErrorDlg.h"

#include <QHeaderView>
#include <QLabel>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "platform/controls/QmButtons.h"

TmavufrmErrorDlg::TmavufrmErrorDlg(QWidget* owner)
    : TQMForm(owner), pnlTop(new QFrame(this)), lblTitleName(new QLabel(pnlTop)), spbDetail(new QToolButton(pnlTop)),
      btnEnter(new TQmBitBtn(pnlTop)), qmbtbtnCancel(new TQmBitBtn(pnlTop)), pnlBvl(new QFrame(this)),
      bvlTop(new QFrame(pnlBvl)), lsvDetail(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("mavufrmErrorDlg"));
    setWindowTitle(QStringLiteral("提示"));
    SetPosition(poMainFormCenter);
    const std::pair<QWidget*, const char*> names[] = {
        {pnlTop, "pnlTop"},     {lblTitleName, "lblTitleName"},   {spbDetail, "spbDetail"},
        {btnEnter, "btnEnter"}, {qmbtbtnCancel, "qmbtbtnCancel"}, {pnlBvl, "pnlBvl"},
        {bvlTop, "bvlTop"},     {lsvDetail, "lsvDetail"}};
    for (const auto& [widget, name] : names) {
        widget->setObjectName(QString::fromLatin1(name));
    }
    spbDetail->setAutoRaise(true);
    btnEnter->setText(QStringLiteral("确定(&O)"));
    qmbtbtnCancel->setText(QStringLiteral("取消(&C)"));
    pnlBvl->setFixedHeight(6);
    bvlTop->setFrameShape(QFrame::HLine);
    bvlTop->setGeometry(10, 2, 100, 2);
    lsvDetail->setRootIsDecorated(false);
    lsvDetail->header()->setStretchLastSection(false);
    lsvDetail->setSelectionBehavior(QAbstractItemView::SelectRows);
    lsvDetail->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The fixed heights of list and separator, 150 and 6, are what spbDetailClick adds and
    // subtracts.
    lsvDetail->setFixedHeight(150);
    lblTitleName->adjustSize();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pnlTop);
    layout->addWidget(pnlBvl);
    layout->addWidget(lsvDetail);
    layout->addStretch();
    connect(btnEnter, &QPushButton::clicked, this, &QDialog::accept);
    connect(qmbtbtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(spbDetail, &QToolButton::clicked, this, &TmavufrmErrorDlg::spbDetailClick);
}

// Lays everything out from the message's size. A label of 200 by 15 gives a width of 280 (or
// MinWidth if larger), a top panel of 120, a window height of 340 and buttons at 85.
void TmavufrmErrorDlg::FormShow() {
    TQMForm::FormShow();
    lblTitleName->adjustSize();
    int width = lblTitleName->width() + 80;
    pnlTop->setFixedHeight(lblTitleName->height() + 105);
    width = std::max(width, MinWidth);
    setFixedSize(width, pnlTop->height() * 2 + 100);
    pnlTop->setFixedWidth(width);
    const int buttonTop = pnlTop->height() - 35;
    spbDetail->move(10, buttonTop);
    if (YesNo) {
        btnEnter->setText(QStringLiteral("是"));
        qmbtbtnCancel->setText(QStringLiteral("否"));
        btnEnter->move(width - 180, buttonTop);
        qmbtbtnCancel->move(width - 95, buttonTop);
    } else {
        btnEnter->move(width - 100, buttonTop);
        qmbtbtnCancel->hide();
    }
    // Puts the list in the unfolded state on purpose, so that the toggle below folds it. The
    // window of 340 then shrinks by 156 to 184.
    lsvDetail->setVisible(true);
    spbDetail->setText(QStringLiteral("隐藏明细(&V)"));
    lblTitleName->move((width - lblTitleName->width()) / 2, (buttonTop - lblTitleName->height()) / 2);
    bvlTop->setFixedWidth(width - 20);
    spbDetailClick();
    fillDetails();
}

void TmavufrmErrorDlg::fillDetails() {
    lsvDetail->clear();
    lsvDetail->setColumnCount(0);
    // Without rows the list stays empty and Columns is not read.
    if (Rows == nullptr) {
        return;
    }
    QStringList captions;
    QList<int> widths;
    // Columns are parted by ^ and hold caption and width: "Code|80^Name|120" gives Code at 80 and
    // Name at 120. The bar appended before splitting closes the last field.
    for (const QString& column : Columns.split(u'^')) {
        captions.append(SplitField(column + u'|', 0, u'|'));
        widths.append(SplitField(column + u'|', 1, u'|').toInt());
    }
    lsvDetail->setHeaderLabels(captions);
    for (int i = 0; i < widths.size(); ++i) {
        lsvDetail->setColumnWidth(i, widths[i]);
    }
    // Every row takes as many cells as the first row has.
    const int cells = Rows->isEmpty() ? 0 : int(Rows->first().count(u'|')) + 1;
    // A first row "a|b|c" has two bars and so sets three cells for all rows.
    for (const QString& row : *Rows) {
        QStringList texts;
        for (int i = 0; i < cells; ++i) {
            texts.append(SplitField(row + u'|', i, u'|'));
        }
        // The tree passed as parent takes the new item in and owns it; clear() deletes it later.
        new QTreeWidgetItem(lsvDetail, texts);
    }
}

void TmavufrmErrorDlg::spbDetailClick() {
    const int change = pnlBvl->height() + lsvDetail->height();
    // isHidden reports the list's own flag, so the test also holds while the dialog itself is not
    // yet on screen.
    const bool show = lsvDetail->isHidden();
    lsvDetail->setVisible(show);
    pnlBvl->setVisible(show);
    if (show) {
        spbDetail->setText(QStringLiteral("隐藏明细(&V)"));
        // The window size is fixed, so it has to be changed explicitly; showing the list would not
        // enlarge it.
        setFixedHeight(height() + change);
        SafeSetFocus(lsvDetail);
    } else {
        spbDetail->setText(QStringLiteral("显示明细(&V)"));
        setFixedHeight(height() - change);
    }
}

// The rows are borrowed, not copied, and must stay alive until the call returns. The result is
// true only for the confirming button; cancelling, answering no or closing the window gives false.
bool ShowErrorDetailDialog(const QString& message, const QString& columns, const QStringList* rows, int minWidth,
                           bool yesNo) {
    TmavufrmErrorDlg dialog;
    dialog.lblTitleName->setText(message);
    dialog.Columns = columns;
    dialog.Rows = rows;
    dialog.MinWidth = minWidth;
    dialog.YesNo = yesNo;
    // With no rows there is nothing to unfold, so the toggle is not offered.
    dialog.spbDetail->setVisible(rows != nullptr);
    return dialog.ShowModal() == QDialog::Accepted;
}
