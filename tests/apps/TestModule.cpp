// A stand-in module library with one export of each shape the host calls.

#include <cstring>

#include <QDialog>
#include <QLabel>
#include <QStringList>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/base/MavuError.h"
#include "platform/host/FlowProgress.h"
#include "platform/host/UiDriver.h"
#include "platform/msgclient/TqmMsg.h"

namespace {

void writeMessage(const QString& text, char* message, int messageSize) {
    const QByteArray bytes = text.toUtf8();
    std::strncpy(message, bytes.constData(), static_cast<size_t>(messageSize) - 1);
    message[messageSize - 1] = '\0';
}

} // namespace

/// Shows the parameter string it was given.
extern "C" QWidget* TestOpener(QWidget* owner, const char* params) {
    auto* label = new QLabel(QString::fromUtf8(params), owner);
    label->setObjectName(QStringLiteral("TestOpener"));
    return label;
}

/// A frame host of one page whose modify button shows a dialog of two pages, and which names a frame class it
/// does not provide.
extern "C" QWidget* TestPagesOpener(QWidget* owner, const char*) {
    auto* form = new QWidget(owner);
    form->setObjectName(QStringLiteral("TestPagesOpener"));
    form->setProperty("missingFrameClasses", QStringList{QStringLiteral("TMissingFrameForm")});
    auto* pages = new QTabWidget(form);
    pages->setObjectName(QStringLiteral("pgBase"));
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tbsBase"));
    pages->addTab(page, QStringLiteral("模板"));
    auto* modify = new QToolButton(page);
    modify->setObjectName(QStringLiteral("btnModify"));
    QObject::connect(modify, &QToolButton::clicked, form, [form] {
        QDialog dialog(form);
        dialog.setObjectName(QStringLiteral("dlgPages"));
        auto* dialogPages = new QTabWidget(&dialog);
        for (const char* name : {"tsFirst", "tsSecond"}) {
            auto* sheet = new QLabel(QString::fromLatin1(name));
            sheet->setObjectName(QString::fromLatin1(name));
            dialogPages->addTab(sheet, QString::fromLatin1(name));
        }
        (new QVBoxLayout(&dialog))->addWidget(dialogPages);
        mavu::host::UiDriver::instance().execDialog(dialog);
    });
    (new QVBoxLayout(form))->addWidget(pages);
    return form;
}

extern "C" QWidget* TestFailingOpener(QWidget*, const char*) {
    throw MavuError(QStringLiteral("打开失败"));
}

/// Reports every parameter as a progress line; fails without parameters.
extern "C" int TestFlowStep(const char* params, char* message, int messageSize) {
    const QString text = QString::fromUtf8(params);
    if (text.isEmpty()) {
        writeMessage(QStringLiteral("没有参数"), message, messageSize);
        return -1;
    }
    for (const QString& param : text.split(u'|'))
        mavu::host::FlowAddInfo(0, QStringLiteral("TestFlowStep"), QStringLiteral("参数 ") + param, 0, 0);
    writeMessage(QStringLiteral("完成"), message, messageSize);
    return 0;
}

/// A message filter that lets through the messages whose key text is "yes".
extern "C" bool TestMsgFilter(TqmMsgRecord msg) {
    return msg.MsgText && std::strcmp(msg.MsgText, "yes") == 0;
}
