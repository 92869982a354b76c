#pragma once

#include <optional>

#include <QColor>
#include <QDir>
#include <QHashFunctions>
#include <QImage>
#include <QSize>
#include <QString>
#include <QThread>

#include "platform/base/Settings.h"
#include "platform/host/HostInterface.h"
#include "tests/common/CommonFixture.h"

/// A colour of the skin part's own, so that a painted pixel tells which picture it came from.
inline QColor SkinPartColour(const QString& part) {
    const size_t hash = qHash(part);
    return QColor(int(hash & 0xFF), int(hash >> 8 & 0xFF), int(hash >> 16 & 0xFF));
}

/// A host that answers what a test sets; unset answers are missing functions.
class FakeHost : public mavu::host::HostApplication {
public:
    std::optional<bool> skins;
    std::optional<int> zoom;
    std::optional<QThread*> thread;
    std::optional<QThread*> quote;
    std::optional<bool> frame;
    QWidget* active = nullptr;
    QWidget* main = nullptr;
    std::optional<QWidget*> window;

    std::optional<QWidget*> mainWindow() override { return window; }
    std::optional<bool> skinValues() override { return skins; }
    std::optional<int> zoomSize() override { return zoom; }
    std::optional<QThread*> mainThread() override { return thread; }
    std::optional<QThread*> quoteThread() override { return quote; }
    std::optional<bool> appFrame() override { return frame; }
    std::optional<QWidget*> activeForm() override { return active; }
    std::optional<QWidget*> mainHandle() override { return main; }
    void closeHostForm(QWidget*) override {}
};

/// The shared services' fixture with a fake host registered; the host kind and the skin folder are the
/// test's to set. Everything is put back in TearDown.
class FormFixture : public CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        mavu::host::HostInterface::setHost(&m_host);
    }

    void TearDown() override {
        mavu::host::HostInterface::setHost(nullptr);
        mavu::host::HostInterface::setExecutableName(QString());
        CommonFixture::TearDown();
    }

    /// The new host ("Y8Dealdesk.exe") on the UI thread, without a quote thread.
    void useNewHost() {
        mavu::host::HostInterface::setExecutableName(QStringLiteral("Y8Dealdesk.exe"));
        m_host.thread = QThread::currentThread();
        m_host.quote = nullptr;
    }

    QString skinFolder() const { return mavu::Settings::besideHost(QStringLiteral("skin")); }

    /// A picture of that size and colour for a skin part in the skin folder.
    void writePicture(const QString& part, QSize size, const QColor& colour = Qt::darkCyan) {
        QDir().mkpath(skinFolder());
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        image.save(skinFolder() + u'/' + part + QStringLiteral(".png"), "PNG");
    }

    FakeHost m_host;
};
