#pragma once

#include <variant>
#include <vector>

#include <QChar>
#include <QString>

class TqmPackage;

/// One property of a packet object: its name and where its value lives.
struct TPacketProperty {
    const char* name;
    std::variant<int*, QString*, double*> value;
};

/// A service packet row: its properties, in declaration order, are the packet's fields. A new object
/// has 0 and empty texts everywhere.
class TPacketObject {
public:
    virtual ~TPacketObject() = default;
    virtual QString ClassName() const = 0;
    /// The properties in declaration order.
    virtual std::vector<TPacketProperty> Properties() = 0;
};

/// A field of a packet class: its name and member; its position in the class's table is its declaration index.
template <typename C> struct TPacketField {
    const char* name;
    std::variant<int C::*, QString C::*, double C::*> member;
};
template <typename C> using TPacketFields = std::vector<TPacketField<C>>;

/// The properties of a packet class from its field table `Derived::Fields()`.
template <typename Derived> class TPacketClass : public TPacketObject {
public:
    QString ClassName() const override { return QString::fromLatin1(Derived::kClassName); }
    std::vector<TPacketProperty> Properties() override {
        auto& self = static_cast<Derived&>(*this);
        std::vector<TPacketProperty> properties;
        properties.reserve(Derived::Fields().size());
        for (const TPacketField<Derived>& field : Derived::Fields()) {
            std::visit([&](auto member) { properties.push_back({field.name, &(self.*member)}); }, field.member);
        }
        return properties;
    }
};

/// Request header of svc_mavu_insmove.
class IN_INSTANCE_BATCHMOVE : public TPacketClass<IN_INSTANCE_BATCHMOVE> {
public:
    static constexpr const char* kClassName = "IN_INSTANCE_BATCHMOVE";
    static const TPacketFields<IN_INSTANCE_BATCHMOVE>& Fields();
    int l_fund_id = 0;
    int l_operator_no = 0;
    QString vc_memo;
    int l_move_count = 0;
    QString vc_busin_opflag;
};

/// One transferred position of svc_mavu_insmove.
class IN_INSTANCE_BATCHMOVE_DETAIL : public TPacketClass<IN_INSTANCE_BATCHMOVE_DETAIL> {
public:
    static constexpr const char* kClassName = "IN_INSTANCE_BATCHMOVE_DETAIL";
    static const TPacketFields<IN_INSTANCE_BATCHMOVE_DETAIL>& Fields();
    int l_instance_id = 0;
    int l_basecombi_id = 0;
    QString vc_stockholder_id;
    QString vc_bind_seat;
    QString vc_inter_code;
    QString c_position_flag;
    QString c_price_type;
    double en_price = 0;
    QString c_invest_type;
    int l_target_instance_id = 0;
    int l_target_combi = 0;
    double en_occur_amount = 0;
};

/// Request header of svc_mavu_qrybalce and svc_mavu_qryamt.
class QIN_PUBLIC_NEW : public TPacketClass<QIN_PUBLIC_NEW> {
public:
    static constexpr const char* kClassName = "QIN_PUBLIC_NEW";
    static const TPacketFields<QIN_PUBLIC_NEW>& Fields();
    QString vc_query_type; ///< "INSTRENABLE" or "ENTRUSTENABLE"
    int l_query_count = 0;
    QString c_busin_class;
    QString c_amount_type;
    QString c_enable_point;
    QString c_need_exchange;
    int l_batch_serial_no = 0;
    int l_clear_speed = 0;
    int l_hg_days = 0;
    QString c_request;
    QString c_judge_date;
    int l_other_count = 0;
    QString c_exec_type;
};

/// Request header of svc_qry_T2blnc.
class QIN_PUBLIC_NEWT2 : public TPacketClass<QIN_PUBLIC_NEWT2> {
public:
    static constexpr const char* kClassName = "QIN_PUBLIC_NEWT2";
    static const TPacketFields<QIN_PUBLIC_NEWT2>& Fields();
    QString vc_query_type;
    int l_query_count = 0;
};

/// Reply header of svc_mavu_qrybalce, svc_mavu_qryamt and svc_mavu_futureamt.
class QOUT_PUBLIC_NEW : public TPacketClass<QOUT_PUBLIC_NEW> {
public:
    static constexpr const char* kClassName = "QOUT_PUBLIC_NEW";
    static const TPacketFields<QOUT_PUBLIC_NEW>& Fields();
    int ErrCode = 0; ///< 0: success
    QString ErrMsg;
    int l_return_count = 0;
    int l_out_other_count = 0;
};

/// Request row of the cash availability (also of the T+2 queries).
class QIN_BALANCE_NEW : public TPacketClass<QIN_BALANCE_NEW> {
public:
    static constexpr const char* kClassName = "QIN_BALANCE_NEW";
    static const TPacketFields<QIN_BALANCE_NEW>& Fields();
    int l_fund_id = 0;
    int l_asset_id = 0;
    QString c_market_no;
    int l_instruction_no = 0;
    int l_daily_instruction_no = 0;
    QString vc_currency_no;
    QString vc_inter_code;
    double en_entrust_price = 0;
    int l_entrust_amount = 0;
    QString c_purchase_type;
};

/// Reply row of the cash availability.
class QOUT_BALANCE_NEW : public TPacketClass<QOUT_BALANCE_NEW> {
public:
    static constexpr const char* kClassName = "QOUT_BALANCE_NEW";
    static const TPacketFields<QOUT_BALANCE_NEW>& Fields();
    int l_fund_id = 0;
    int l_asset_id = 0;
    QString vc_currency_no;
    double en_t0_balance = 0;
    double en_tn_balance = 0;
    double en_currency_t0_balance = 0;
    double en_currency_tn_balance = 0;
    double en_reference_balance = 0;
    double en_only_t0_balance = 0;
    double en_only_currency_t0_balance = 0;
    double en_t0_no_rz = 0;
    double en_tn_no_rz = 0;
    double en_Cash_Balance = 0;
    double en_Debt_Balance = 0;
    double en_CanBuyPower = 0;
    double en_Debt_Rate = 0;
    double en_Canbuy_Amount = 0;
    double en_CanBuy_Over = 0;
    QString vc_Inter_Code;
};

/// Reply row of the T+2 cash availability.
class QOUT_BALANCET2_NEW : public TPacketClass<QOUT_BALANCET2_NEW> {
public:
    static constexpr const char* kClassName = "QOUT_BALANCET2_NEW";
    static const TPacketFields<QOUT_BALANCET2_NEW>& Fields();
    int l_fund_id = 0;
    int l_asset_id = 0;
    QString vc_currency_no;
    double en_t2_balance_js = 0;
    double en_t2_balance_jy = 0;
};

/// Request row of the security quantity availability.
class QIN_AMOUNT_NEW : public TPacketClass<QIN_AMOUNT_NEW> {
public:
    static constexpr const char* kClassName = "QIN_AMOUNT_NEW";
    static const TPacketFields<QIN_AMOUNT_NEW>& Fields();
    QString c_entrust_direction;
    int l_instruction_no = 0;
    int l_daily_instruction_no = 0;
    int l_basecombi_id = 0;
    QString vc_inter_code;
    QString vc_stockholder_id;
    QString vc_seat_no;
    QString c_invest_type;
    QString c_exec_type;
};

/// Reply row of the security quantity availability; the amounts are floats despite their prefix.
class QOUT_AMOUNT_NEW : public TPacketClass<QOUT_AMOUNT_NEW> {
public:
    static constexpr const char* kClassName = "QOUT_AMOUNT_NEW";
    static const TPacketFields<QOUT_AMOUNT_NEW>& Fields();
    int l_basecombi_id = 0;
    QString vc_inter_code;
    double l_t0_amount = 0;
    double l_tn_amount = 0;
    double l_hold_amount = 0;
};

/// Reply header of svc_qry_T2blnc.
class Q_OUT_FUTURE_PUBLIC : public TPacketClass<Q_OUT_FUTURE_PUBLIC> {
public:
    static constexpr const char* kClassName = "Q_OUT_FUTURE_PUBLIC";
    static const TPacketFields<Q_OUT_FUTURE_PUBLIC>& Fields();
    int ErrCode = 0;
    QString ErrMsg;
    int l_return_count = 0;
};

/// Request row of the foreign futures quantity availability.
class Q_IN_HK_INSAMOUNT : public TPacketClass<Q_IN_HK_INSAMOUNT> {
public:
    static constexpr const char* kClassName = "Q_IN_HK_INSAMOUNT";
    static const TPacketFields<Q_IN_HK_INSAMOUNT>& Fields();
    int l_asset_id = 0;
    QString c_invest_type;
    QString vc_inter_code;
    QString vc_currency_no;
    int l_instance_id = 0;
    int l_daily_instruction_no = 0;
    QString vc_busin_class;
    double en_entrust_price = 0;
};

/// Reply row of the foreign futures quantity availability; the amounts are floats.
class Q_OUT_HK_INSAMOUNT : public TPacketClass<Q_OUT_HK_INSAMOUNT> {
public:
    static constexpr const char* kClassName = "Q_OUT_HK_INSAMOUNT";
    static const TPacketFields<Q_OUT_HK_INSAMOUNT>& Fields();
    int l_asset_id = 0;
    QString vc_inter_code;
    double l_long_current_amount = 0;
    double l_short_current_amount = 0;
    double l_avl_buy_amount = 0;
    double l_avl_sale_amount = 0;
};

/// Converts a packet object and its texts. Mode 1: `text` := the tag form ("<name>value</name>" per
/// property, in name order, floats with twelve decimals). Mode 2: sets each property that the packet text
/// holds as an item. Mode 3: `text` := the values in declaration order joined by `separator`. Mode 4: sets
/// each property from the item of `text` at its declaration index. Nothing for a null object or another
/// mode. A value that does not convert raises MavuError naming the class and the property; the properties
/// before it keep their new values.
void DealPackageClass(TPacketObject* obj, QString& text, int mode, QChar separator);
/// Item `index` (from 0) of `text` split at `separator`; empty for a negative index or a missing item.
QString GetDelimitedItem(const QString& text, int index, QChar separator);
/// Appends the object in tag form to the package.
void AddObjectToPackage(TPacketObject* obj, TqmPackage* package);
/// `text` := the object in tag form (unchanged for a null object).
void ObjectToText(TPacketObject* obj, QString& text);
void TextToObject(const QString& text, TPacketObject* obj);
/// Sets each property that the package holds as an item, as TextToObject does from a packet text.
void PackageToObject(const TqmPackage& package, TPacketObject* obj);
/// `text` := the object in row form ('' for a null object).
void ObjectToDelimited(TPacketObject* obj, QChar separator, QString& text);
void DelimitedToObject(const QString& text, TPacketObject* obj, QChar separator);
/// Fills the object from the reply's item `prefix` + `n` (e.g. "record0") in row form with '|'.
void ReadRecordToObject(TPacketObject* obj, const QString& replyText, const QString& prefix, int n);
/// The same from a reply already parsed, for a caller that reads several rows of one reply.
void ReadRecordToObject(TPacketObject* obj, const TqmPackage& reply, const QString& prefix, int n);

/// Sends a batch transfer of instance holdings to svc_mavu_insmove; `reply` := the service's reply. Raises
/// MavuError for a missing header, no details, a move count that differs from the details, or a failed call.
void CallInstanceBatchMove(IN_INSTANCE_BATCHMOVE* header, const std::vector<IN_INSTANCE_BATCHMOVE_DETAIL*>& details,
                           QString& reply);
