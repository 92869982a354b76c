#pragma once

#include <functional>

#include <QObject>
#include <QString>
#include <QVariant>

class QWidget;

/// The base of the import parsers. Each parser registers itself by class name when its unit
/// starts and the host creates it by that name; its constructor (with the owner) creates its
/// configuration dialog and its progress form.
class TClsBase : public QObject {
public:
    /// Creates a parser owned by `owner` (without one, by the caller).
    using Factory = std::function<TClsBase*(QObject* owner)>;

    explicit TClsBase(QObject* owner = nullptr) : QObject(owner) {}

    /// Creates the parser's queries on the connection: ADO kind with the text as connection
    /// string when UseADO is set, else middleware kind with the text as database name.
    virtual bool InitConnection(const QString& connectionText) = 0;
    /// Mode 1: the configuration dialog shown modally, true on OK; mode 0: host-driven display.
    virtual bool ShowConfig(int mode) = 0;
    /// The import file path the configuration dialog resolves; empty without a dialog.
    virtual void GetFilePath(QString& path) = 0;
    /// The import run; true when data was imported.
    virtual bool Execute() = 0;
    virtual QWidget* GetConfigForm() = 0;
    /// The progress form, which the caller shows before Execute.
    virtual QWidget* GetProgressForm() = 0;

    /// Raises MavuError when another class of that name (compared without regard to case) is registered.
    static void RegisterClass(const QString& name, Factory factory);
    /// nullptr when no class of that name is registered.
    static TClsBase* CreateByName(const QString& name, QObject* owner = nullptr);

    /// The command of the host message being answered: the host sets 1001 while it has ShowConfig(0) show
    /// the configuration a parser asked it for (message 1231).
    int HostCommand = 0;
    bool UseADO = false;  ///< ADO query on a connection string instead of the middleware query
    bool Stopped = false; ///< set by the progress form's stop button
    QString LastError;    ///< why the last run ended early
};

/// The transfer configuration of an interface task: booleans and texts by section and key, kept
/// in procdorvex.ini beside the host under the section "<section>_<task number>". Nothing is read
/// or written when that file does not exist (reads give the default, writes return false).
class TTranConfig {
public:
    /// `connectionText` (GetConnectionString) names the installation the task runs on.
    TTranConfig(const QString& connectionText, int taskNo);

    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;
    QString ReadString(const QString& section, const QString& key, const QString& defaultValue = QString()) const;
    bool WriteBool(const QString& section, const QString& key, bool value) const;
    bool WriteString(const QString& section, const QString& key, const QString& value) const;

    QString ConnectionString() const { return m_connectionText; }

private:
    static QString file();
    QString group(const QString& section) const;
    QVariant read(const QString& section, const QString& key, const QVariant& defaultValue) const;
    bool write(const QString& section, const QString& key, const QVariant& value) const;

    QString m_connectionText;
    int m_taskNo;
};

/// The connection text of the installation: its database file (that of the "Z92Database"
/// component, else the one the setting names).
QString GetConnectionString();
