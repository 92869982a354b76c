/*
 * Builds the common parts of template dialogs from Qt widgets and layouts, and sizes the finished
 * dialog. The title band is assembled first, then stacked above the client panel by
 * LayOutTemplateForm, while the controls panel sits in a scroll box whose size hint reports its
 * whole content. FitTemplateDialog relies on that hint when no client size is given, so it belongs
 * after the layouts are in place.
 */
#include "framework/templates/TemplateLayout.h"

#include <algorithm>

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/controls/QmButtons.h"

namespace {

const QString kTitlePlaceholder = QStringLiteral("Title Informations");
const QString kDetailPlaceholder = QStringLiteral("Detail Description");

QLabel* label(QWidget* parent, const char* name, const QString& text) {
    auto* created = new QLabel(text, parent);
    created->setObjectName(QString::fromLatin1(name));
    return created;
}

/// What a panel's controls take: its layout's size hint, or, for controls placed by hand, the
/// extent of its children; never less than the panel's minimum size.
QSize contentSize(const QWidget& content) {
    // A widget without a layout has an invalid size hint, which selects the extent of the
    // children. QRect::right() is the last pixel inside, hence the + 1: a child at x 10 with width
    // 50 has right 59 and needs 60.
    const QSize hint = content.sizeHint();
    const QRect children = content.childrenRect();
    const QSize placed = children.isValid() ? QSize(children.right() + 1, children.bottom() + 1) : QSize(0, 0);
    return (hint.isValid() ? hint : placed).expandedTo(content.minimumSize());
}

/// A scroll box that asks for the whole of its content, so that a dialog asks for the size that
/// shows every control; it scrolls only when the dialog cannot be given that size.
class TTemplateScrollBox : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override {
        // The frame is drawn on both sides of the content, so it counts twice in each direction; a
        // box still without a widget asks for its frame alone.
        const int frame = 2 * frameWidth();
        return (widget() ? contentSize(*widget()) : QSize(0, 0)) + QSize(frame, frame);
    }
};

} // namespace

QFrame* TemplatePanel(QWidget* parent, const char* name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    return panel;
}

// Members are initialised in the order the struct declares them, and each panel is the parent of
// later ones, so pnlTopInfo and pnlTitle must stay declared before their children. imgTitleBack is
// created before its siblings in pnlTitle, which puts it at the bottom of the stacking order and
// lets the texts and the picture show over it.
TTemplateTitle::TTemplateTitle(QWidget* parent)
    : pnlTopInfo(TemplatePanel(parent, "pnlTopInfo")), pnlTitleICON(TemplatePanel(pnlTopInfo, "pnlTitleICON")),
      imgTitleICON(label(pnlTitleICON, "imgTitleICON", QString())), pnlTitle(TemplatePanel(pnlTopInfo, "pnlTitle")),
      imgTitleBack(label(pnlTitle, "imgTitleBack", QString())),
      lblTitleDetail(label(pnlTitle, "lblTitleDetail", kDetailPlaceholder)),
      lblTitle(label(pnlTitle, "lblTitle", kTitlePlaceholder)),
      imgListClient(label(pnlTitle, "imgListClient", QString())) {
    // The band is at least 60 high and grows with a detail that wraps; the title stands at (72, 14), the
    // detail at (100, 32) and the picture at (32, 14), over the background picture.
    pnlTopInfo->setMinimumHeight(60);
    pnlTitleICON->setFixedWidth(80);
    imgTitleBack->setScaledContents(true);
    imgListClient->setFixedSize(32, 32);
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    lblTitleDetail->setWordWrap(true);
    auto* grid = new QGridLayout(pnlTitle);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // The background covers all four rows and five columns, sharing cells with the other labels.
    // The columns add up to the text positions: 32 + 32 for the picture + 8 puts the title at 72,
    // and 28 more puts the detail at 100.
    grid->addWidget(imgTitleBack, 0, 0, 4, 5);
    grid->setRowMinimumHeight(0, 14);
    grid->setColumnMinimumWidth(0, 32);
    grid->addWidget(imgListClient, 1, 1, 2, 1, Qt::AlignTop);
    grid->setColumnMinimumWidth(2, 8);
    grid->addWidget(lblTitle, 1, 3, 1, 2);
    grid->setColumnMinimumWidth(3, 28);
    grid->addWidget(lblTitleDetail, 2, 4);
    grid->setColumnStretch(4, 1);
    grid->setRowMinimumHeight(3, 4);
    // Spare height goes to the last row, so the title and the detail keep their place at the top
    // when the band grows.
    grid->setRowStretch(3, 1);
    auto* layout = new QHBoxLayout(pnlTopInfo);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pnlTitle, 1);
    layout->addWidget(pnlTitleICON);
}

void TTemplateTitle::SetTexts(const QString& title, const QString& detail) {
    // The placeholder serves as the "not set yet" mark, so a text a dialog has already put there
    // survives, and a second call changes nothing once real texts stand.
    if (lblTitle->text() == kTitlePlaceholder) {
        lblTitle->setText(title);
    }
    if (lblTitleDetail->text() == kDetailPlaceholder) {
        lblTitleDetail->setText(detail);
    }
}

QToolButton* TemplateToolButton(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setAutoRaise(true);
    return button;
}

TQmBitBtn* TemplateBitButton(QWidget* parent, const char* name, const QString& text) {
    auto* button = new TQmBitBtn(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    return button;
}

void LayOutTemplateForm(QWidget* form, QFrame* pnlBase, const TTemplateTitle& title, QFrame* pnlClient) {
    auto* base = new QVBoxLayout(pnlBase);
    base->setContentsMargins(0, 0, 0, 0);
    base->setSpacing(0);
    base->addWidget(title.pnlTopInfo);
    // The stretch of 1 hands all spare height to the client panel; the title band keeps the height
    // it asks for.
    base->addWidget(pnlClient, 1);
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pnlBase);
}

QScrollArea* TemplateScrollBox(QWidget* parent, QFrame* pnlCtl) {
    auto* box = new TTemplateScrollBox(parent);
    box->setObjectName(QStringLiteral("sbxCtl"));
    box->setFrameShape(QFrame::NoFrame);
    box->setWidgetResizable(true);
    // The scroll area takes ownership of pnlCtl and makes it a child of its viewport, so the panel
    // is no longer a direct child of the parent it was created in.
    box->setWidget(pnlCtl);
    return box;
}

void FitTemplateDialog(QWidget& form, const QSize& clientSize) {
    const QSize wanted =
        clientSize.isValid() ? clientSize.grownBy(form.contentsMargins()) : form.sizeHint().expandedTo(form.size());
    const QRect area = form.screen()->availableGeometry();
    // The window's border and title bar, as the difference between outer and inner size. It is
    // taken off the screen area before bounding and added back for placing, because the limit
    // applies to the whole window.
    const QSize frame = form.frameGeometry().size() - form.geometry().size();
    const QSize size = wanted.boundedTo(area.size() - frame);
    QRect placed(QPoint(0, 0), size + frame);
    placed.moveCenter(form.frameGeometry().center());
    // The bounding above keeps the placed window no larger than the area, so the upper limit is
    // never below the lower one, as std::clamp requires. With an area from 0 to 999 and a window
    // 400 wide, left stays within 0 to 600.
    placed.moveTo(std::clamp(placed.left(), area.left(), area.right() + 1 - placed.width()),
                  std::clamp(placed.top(), area.top(), area.bottom() + 1 - placed.height()));
    // resize() takes the size without the window frame, whereas move() takes the corner including
    // it, so the two use different rectangles.
    form.resize(size);
    form.move(placed.topLeft());
}

QWidget* QueryRangeRow(QWidget* parent, QWidget* from, QWidget* to, const QString& unit) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Adding the edits to the row's layout makes them children of the row, whatever parent they
    // were created with.
    layout->addWidget(from);
    layout->addWidget(new QLabel(QStringLiteral("~"), row));
    layout->addWidget(to);
    if (!unit.isEmpty()) {
        layout->addWidget(new QLabel(unit, row));
    }
    return row;
}

QHBoxLayout* WithUnit(QWidget* window, QWidget* edit, const QString& unit) {
    // The layout has no parent yet: the caller must insert it into another layout or set it on a
    // widget. The label already belongs to `window`.
    auto* row = new QHBoxLayout;
    row->addWidget(edit);
    row->addWidget(new QLabel(unit, window));
    return row;
}
