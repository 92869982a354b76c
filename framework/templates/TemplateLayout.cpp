#include "framework/templates/TemplateLayout.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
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

} // namespace

QFrame* TemplatePanel(QWidget* parent, const char* name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    return panel;
}

TTemplateTitle::TTemplateTitle(QWidget* parent)
    : pnlTopInfo(TemplatePanel(parent, "pnlTopInfo")), pnlTitleICON(TemplatePanel(pnlTopInfo, "pnlTitleICON")),
      imgTitleICON(label(pnlTitleICON, "imgTitleICON", QString())), pnlTitle(TemplatePanel(pnlTopInfo, "pnlTitle")),
      imgTitleBack(label(pnlTitle, "imgTitleBack", QString())),
      lblTitleDetail(label(pnlTitle, "lblTitleDetail", kDetailPlaceholder)),
      lblTitle(label(pnlTitle, "lblTitle", kTitlePlaceholder)),
      imgListClient(label(pnlTitle, "imgListClient", QString())) {
    pnlTopInfo->setFixedHeight(60);
    pnlTitleICON->setFixedWidth(80);
    imgTitleBack->setScaledContents(true);
    imgTitleBack->setGeometry(0, 0, 2000, 60);
    imgListClient->setGeometry(32, 14, 32, 32);
    lblTitle->move(72, 14);
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    lblTitleDetail->move(100, 32);
    auto* layout = new QHBoxLayout(pnlTopInfo);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pnlTitle, 1);
    layout->addWidget(pnlTitleICON);
}

void TTemplateTitle::SetTexts(const QString& title, const QString& detail) {
    if (lblTitle->text() == kTitlePlaceholder) {
        lblTitle->setText(title);
        lblTitle->adjustSize();
    }
    if (lblTitleDetail->text() == kDetailPlaceholder) {
        lblTitleDetail->setText(detail);
        lblTitleDetail->adjustSize();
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
    base->addWidget(pnlClient, 1);
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pnlBase);
}

QWidget* QueryRangeRow(QWidget* parent, QWidget* from, QWidget* to, const QString& unit) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(from);
    layout->addWidget(new QLabel(QStringLiteral("~"), row));
    layout->addWidget(to);
    if (!unit.isEmpty()) {
        layout->addWidget(new QLabel(unit, row));
    }
    return row;
}
