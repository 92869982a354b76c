#pragma once

#include <map>
#include <memory>

#include <QFrame>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

/// The record of a broker node (kind 1) or an account node (kind 2) of the log-in tree. The password stays
/// enciphered; it is deciphered only while a request is built.
struct TAccountInfo {
    QString Name;
    QString Password;
    QString LoginState = QStringLiteral("0");
    QString FuturesInterface;
    QString IpAddress;
    int Port = 0;
    QString SysBranchCode;
    QString BranchCode;
    QString BrokerType;
    int NodeKind = 0;
};

/// The counter log-in page of the broker window: the sub-accounts of the asset units by company and broker,
/// logged in at, asked about and logged out of their broker's counter.
class TMAVUAccountVerifyFrameForm : public QFrame {
    Q_OBJECT
public:
    explicit TMAVUAccountVerifyFrameForm(QWidget* owner = nullptr);

    QWidget* pnl1;
    QPushButton* btnVerify;
    QPushButton* btnLoginState;
    QPushButton* btnLogout;
    QLabel* lbl1;
    QLineEdit* edtCode;
    QLabel* lbl2;
    QTreeWidget* tv1;

    /// The middleware's address and port from the host's dealdesk.ini.
    QString fsTuxedoIP;
    int fiTuxedoPort = 0;

    /// Fills the tree from the asset units' sub-accounts and reads dealdesk.ini.
    void LoadAccountTree();
    void btnVerifyClick();
    void btnLoginStateClick();
    void btnLogoutClick();
    void tv1Change();
    /// The status of the selected account, or of every account below the selected company or broker.
    void QueryLoginStatus(bool showMessages);
    /// Writes the text to the host log and, with `showBox`, shows it in a top-most warning box.
    void ReportLine(const QString& text, bool showBox);
    /// The record of a node; nullptr for a company node.
    const TAccountInfo* InfoOf(const QTreeWidgetItem* node) const;

    static QString DecryptPassword(int kind, const QString& key, const QString& text);
    /// The packet as log text, its secret values masked.
    static QString PacketToText(const QByteArray& packet);
    static QString QuoteList(const QString& text);

private:
    enum class TOperation { Login, Status, Logout };
    /// What one exchange with the counter gave, and the last step it reached.
    struct TExchange {
        int errorNo = 0;
        QString errorInfo;
        QString loginStatus;
        QString errorText;
        QString step;
    };

    void buildControls();
    QString accountSelect(const QString& org) const;
    /// The sub-account rows of the operator's organisation; nullptr (after the report) when there are none.
    std::unique_ptr<class TQMQuery> readAccountRows(QString& sql);
    /// The accounts' passwords as stored now, which the account page may have changed since the tree was filled.
    void refreshPasswords();
    void fillTree(class TQmDataSet& rows);
    QString context(const QTreeWidgetItem* node) const;
    void queryNode(QTreeWidgetItem* node, bool showMessages);
    void queryChildren(QTreeWidgetItem* node, bool showMessages);
    void login(QTreeWidgetItem* node);
    void logout(QTreeWidgetItem* node);
    /// The steps common to the operations, up to the reply's error number; false after a report that stops.
    bool exchange(QTreeWidgetItem* node, TOperation operation, const QString& verifyCode, bool showBox,
                  TExchange& result);
    /// The log-in request, once more with a second-factor code when the counter asks for one.
    void sendLogin(QTreeWidgetItem* node, const QString& verifyCode, bool retry);
    int functionOf(const TAccountInfo& info, TOperation operation) const;
    void setNodeState(QTreeWidgetItem* node, const QString& state);
    /// tv1CustomDrawItem: an account drawn red while logged out, green while logged in.
    void paintNode(QTreeWidgetItem* node) const;

    std::map<const QTreeWidgetItem*, TAccountInfo> m_infos;
};

/// Asks for the second-factor code; true with the trimmed code on "确定".
bool InputVerifyCode(const QString& prompt, QString& code);
