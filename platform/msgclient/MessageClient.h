#pragma once

#include <cstdint>

#include <vector>

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "platform/msgclient/TqmMsg.h"

class QWidget;

namespace mavu::sql {
struct Binds;
class Database;
} // namespace mavu::sql

/// The host message client (the host's "Quillnet.dll"): messages between operators' workstations, kept in
/// the installation's database (tables tmavumessage, tmavumessageread, tmavumsgright).
///
/// A message is sent to one operator or to every operator; its sender is always the session's logged-in
/// operator. A running host polls every second for messages addressed to its operator and announces each
/// one once: with `messageArrived` (the host's message centre), and as window message 3125 posted to every
/// window registered for its code, which fetches the record with `GetMessage`. Messages to every operator
/// reach an operator only when his message rights receive their code, and only those sent after the client
/// was created.
///
/// While the library is unavailable (`setAvailable(false)`) every operation does nothing and returns 0
/// (nullptr for `MessageRight`), as callers expect of a host without the library.
class TMessageClient : public QObject {
    Q_OBJECT
public:
    explicit TMessageClient(mavu::sql::Database& db, QObject* parent = nullptr);
    ~TMessageClient() override;

    /// The process's client: the one created last and still alive, nullptr when there is none.
    static TMessageClient* instance();

    void setAvailable(bool available) { m_available = available; }
    bool available() const { return m_available; }

    /// Whether the export `name` can be called: false while the library is unavailable; an export the
    /// library lacks raises MavuError "Quillnet.dll中找不到函数" + name.
    bool GetQuillnetProc(const QString& name) const;

    /// Stores the message for its receivers and returns its message number. Raises MavuError when no
    /// operator is logged in or `Receivers` is neither "-1" nor an operator number.
    int SendMsg(const TqmMsg& msg);
    /// Fills `msg` with message `handle` when it is addressed to the logged-in operator: 1, else 0 and
    /// `msg` untouched. `MsgNo` is the handle; `SendOperator` and `SendOperator2` are the real sender.
    int GetMessage(TqmMsg& msg, int handle);
    /// Loads the operator's message rights as the rights being edited (`editedRights`), "0" giving the
    /// rights of a new operator; false while the library is unavailable. The rights form on them is the
    /// widget part's (MessageRight in MessageRightForm.h), so that this layer needs no widgets.
    bool LoadMsgRight(const QString& operatorNo);
    /// Saves the rights being edited as the operator's message rights; 1 when saved. Raises MavuError when
    /// no operator is logged in.
    int UpdateMsgRight(const QString& operatorNo);
    /// Sends a control text to every operator ("rEsEt" after rights or an operator's status changed);
    /// it arrives as `simpleMessageArrived`. Returns its message number; raises as `SendMsg`.
    int SendSimpleMsg(const QString& text);

    /// The rights form's content: message code to whether messages of that code sent to every operator
    /// are received. Codes not listed are received.
    const QMap<QString, bool>& editedRights() const { return m_editedRights; }
    void setEditedRights(const QMap<QString, bool>& rights) { m_editedRights = rights; }
    void setEditedRight(const QString& msgType, bool receive) { m_editedRights.insert(msgType, receive); }
    /// The rights form that edits the rights being edited: only the last one shown for them.
    QObject* rightsForm() const { return m_rightsForm; }
    void setRightsForm(QObject* form) { m_rightsForm = form; }
    /// The message codes the installation knows, with their names, in code order.
    QList<QPair<QString, QString>> MsgTypes() const;

    /// Has window message 3125 (HostEvent::MessageArrived, the message's handle as value) posted to `window`
    /// for every message of one of the codes that the operator opens (OpenMessage); again for the same window
    /// replaces its codes. A destroyed window is dropped.
    void RegisterMsgWindow(QObject* window, const QStringList& msgTypes);
    void UnregisterMsgWindow(QObject* window);
    /// The operator opened message `handle`: announces it to the windows registered for its code. False when
    /// the message is not the logged-in operator's.
    bool OpenMessage(int handle);

    /// Starts polling every second; on a database that signals every stored message (a server) the client polls
    /// when a message to its operator or to every operator is signalled, and every 30 seconds.
    void start();
    /// Announces the messages that arrived for the logged-in operator since the last poll. Raises on
    /// database errors; the timer's polls skip a failed round and try again at the next tick.
    void poll();

signals:
    void messageArrived(int handle);
    void simpleMessageArrived(const QString& text);
    /// A simple message "rEsEt": an operator's rights or status changed, so menus are to be built again.
    void rightsReset();

private:
    struct MsgWindow {
        QPointer<QObject> window;
        QStringList msgTypes;
    };

    int insertMessage(char kind, int receiver, const TqmMsg& msg);
    /// Marks message :msg_no read by :operator; false when one of his hosts marked it first.
    bool takeMessage(mavu::sql::Binds& binds);
    void pollFromTimer();

    mavu::sql::Database& m_db;
    QTimer m_timer;
    bool m_available = true;
    int64_t m_broadcastFloor = 0; ///< messages to every operator up to this number predate the client
    QMap<QString, bool> m_editedRights;
    QPointer<QObject> m_rightsForm;
    std::vector<MsgWindow> m_windows;
};
