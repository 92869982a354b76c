#pragma once

#include <memory>

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/counter/CounterServer.h"

class TQMDataBase;

namespace mavu::counter {

/// The counter client "ZiDoviV.Comm": the link to the broker's account server. The server is simulated on the
/// tables tcounteraccount and tcounterjournal of the installation's database: a request (a head of branch code
/// and function number, then fields and one row of values) is answered when it is sent, and the answer is
/// taken with Receive.
///
/// Functions: 201 change a capital account's password (ErrorNo -61 when the account or its password is wrong,
/// -68 when the new password has fewer than 6 characters); 211 freeze or unfreeze cash and 214 add or reduce
/// cash (each books a journal row); 213 the booked 211 rows of an account between begin_date and end_date of an
/// operate_type; 212 cancels the booked row of serial_no and busin_date (an answer without rows when there is
/// none). Every function but 201 checks the account's password (ErrorNo -51). Answers of 211, 212 and 214 carry
/// serial_no, busin_date and remark_info.
class TZiDoviVComm {
public:
    TZiDoviVComm();
    ~TZiDoviVComm();
    TZiDoviVComm(const TZiDoviVComm&) = delete;
    TZiDoviVComm& operator=(const TZiDoviVComm&) = delete;

    void create();
    int SendTimeOut = 0;
    int ReceiveTimeOut = 0;
    /// Written before a request; after Receive, the number of the request the answer belongs to.
    int SenderId = 0;

    /// 0 when connected. The server is addressed by the three configuration values; an empty address refuses.
    int connectx(int serverNo, const QString& address, int port, int reserved1, const QString& reserved2,
                 int reserved3);
    /// Forgets the request being built.
    void freepack();
    void SetHead(const QString& branchCode, int functionNo);
    void SetRange(int fieldCount, int rowCount);
    void AddField(const QString& name);
    void AddValue(const QString& value);
    /// 0 when sent; ErrorNo/ErrorMsg then tell whether the server took the request.
    int Send();
    /// 0 when an answer was received; it becomes the current one, on its first row.
    int Receive();
    int ErrorNo() const { return m_errorNo; }
    QString ErrorMsg() const { return m_errorMsg; }
    /// Non-zero when there is no current row.
    int Eof() const;
    QString FieldByName(const QString& name) const;
    void MoveBy(int count);
    void DisConnect();
    void Free();

private:
    struct Answer {
        int senderId = 0;
        CounterAnswer body;
    };
    void setError(int errorNo, const QString& message);

    std::unique_ptr<TQMDataBase> m_db;
    QString m_branch;
    int m_function = 0;
    QStringList m_fields;
    QStringList m_values;
    QList<Answer> m_answers;
    Answer m_current;
    int m_row = 0;
    int m_errorNo = 0;
    QString m_errorMsg;
};

/// Test hook: failures the link runs into before it works as it should. Each count is used up as it strikes.
struct Script {
    int connectFailures = 0; ///< connectx results -1
    int sendFailures = 0;    ///< Send results -1
    int receiveFailures = 0; ///< Receive results -1
    int staleAnswers = 0;    ///< answers to an older request (SenderId one lower) received before the real one
    int goodConnects = 0;    ///< connects that succeed before the connect failures strike
};
void setScript(const Script& script);
/// How many connects succeeded since the last setScript.
int connectCount();

} // namespace mavu::counter
