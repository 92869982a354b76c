-- Brokers, their branches and counter accounts.

-- The edition row of a foreign broker: DMA time control and the broker's aliases.
create table tmavubroker (
    vc_broker_no             varchar2(16) not null,
    c_dma_time_control       char(1),
    vc_broker_alias          varchar2(1024),
    constraint pk_tmavubroker primary key (vc_broker_no)
);

-- Price types of the order directions per market ('0' any market).
create table tentrustdirectiondetail (
    c_market_no              char(1) not null,
    c_entrust_direction      varchar2(4) not null,
    c_price_type             char(1) not null,
    vc_price_name            varchar2(64),
    constraint pk_tentrustdirectiondetail primary key (c_market_no, c_entrust_direction, c_price_type)
);

-- Fund sales outlets by branch (yybdm the branch's serial number).
create table tjjdxzlk (
    vc_outlet_code           varchar2(16) not null,
    vc_outlet_name           varchar2(64),
    yybdm                    varchar2(16),
    constraint pk_tjjdxzlk primary key (vc_outlet_code)
);
