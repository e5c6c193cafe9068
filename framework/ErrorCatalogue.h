// The numbered vocabulary of equipment errors. 1001 to 1020 are common to all equipment, each further
// thousand belongs to one kind of it, and 99001 upwards mirror the OPOS result codes.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace kestu {

enum TEquipmentError : std::int32_t {
  s_err_ok = 0,
  s_err_devicedisabled = 70,
  s_err_timeout = 74,
  s_err_canceloperation = 201,
  s_err_unknown = 1001,
  s_err_funcunknown = 1002,
  s_err_funcnotsupported = 1003,
  s_err_parametermismatch = 1004,
  s_err_devicelistempty = 1005,
  s_err_librarynotfound = 1006,
  s_err_devicenoresponse = 1007,
  s_err_devicenotready = 1008,
  s_err_devicebusy = 1009,
  s_err_invalidlibraryversion = 1010,
  s_err_invalidport = 1011,
  s_err_portbusy = 1012,
  s_err_devicenotfound = 1013,
  s_err_protocol = 1014,
  s_err_invalidcommand = 1015,
  s_err_writingport = 1016,
  s_err_readingport = 1017,
  s_err_libcallmethod = 1018,
  s_err_onlysingledevice = 1019,
  s_err_baddeviceparameters = 1020,
  s_err_sc_bufferempty = 2001,
  s_err_fr_paperend = 3001,
  s_err_fr_daytoolong = 3002,
  s_err_fr_journalend = 3003,
  s_err_fr_notsupportslip = 3004,
  s_err_fr_dayclosed = 3005,
  s_err_fr_notenoughcash = 3006,
  s_err_fr_templatenotfound = 3007,
  s_err_fr_needcloseday = 3008,
  s_err_fr_insufficientamount = 3009,
  s_err_fr_taxvalueoutofrange = 3010,
  s_err_fr_unknownreceiptfiscalstate = 3011,
  s_err_fr_paymentvalueoutofrange = 3012,
  s_err_fr_departmentvalueoutofrange = 3013,
  s_err_fr_customeraddressisempty = 3014,
  s_err_fr_dayopened = 3015,
  s_err_fr_cashlack = 3017,
  s_err_fr_not_fiscal = 3018,
  s_err_fr_fn_closed = 3019,
  s_err_fr_signcalculationobjectoutofrange = 3020,
  s_err_fr_signmethodcalculationofrange = 3021,
  s_err_fr_printoutfilepath = 3022,
  s_err_fr_agenttypeoutofrange = 3023,
  s_err_fr_null_price = 3024,
  s_err_fr_taxvaluecombined = 3025,
  s_err_fr_incorrectvatin = 3026,
  s_err_fr_printerror = 3027,
  s_err_fr_printprevdoc = 3028,
  s_err_fr_uncorrectcashiername = 3029,
  s_err_fr_customer_phone_or_email = 3030,
  s_err_at_pinpadnoresponse = 4001,
  s_err_at_hostnoresponse = 4002,
  s_err_at_operationnoapprove = 4003,
  s_err_at_transactionalreadyexists = 4004,
  s_err_at_undefinedtransactionresult = 4005,
  s_err_at_overflowbalance = 4006,
  s_err_at_transactionnotfound = 4007,
  s_err_at_noreceipttext = 4008,
  s_err_dct_emptydata = 6001,
  s_err_w_weightnotstable = 7001,
  s_err_cr_bufferempty = 8001,
  s_err_ac_controllersisempty = 11001,
  s_err_br_fingerprintnotfound = 12001,
  s_err_lp_invalidtemplatenumber = 13001,
  s_err_el_badactivationdate = 14001,
  s_err_el_badexpirationdate = 14002,
  s_err_el_guestroomnotfound = 14003,
  s_err_bv_billwaitingtimeout = 15001,
  s_err_cm_wrongitemcode = 16001,
  s_err_cm_standbymode = 16002,
  s_err_st_servicenotfound = 17001,
  s_err_ls_ordernotfound = 18001,
  s_err_opos_success = 99001,
  s_err_opos_e_closed = 99102,
  s_err_opos_e_claimed = 99103,
  s_err_opos_e_notclaimed = 99104,
  s_err_opos_e_noservice = 99105,
  s_err_opos_e_disabled = 99106,
  s_err_opos_e_illegal = 99107,
  s_err_opos_e_nohardware = 99108,
  s_err_opos_e_offline = 99109,
  s_err_opos_e_noexist = 99110,
  s_err_opos_e_exists = 99111,
  s_err_opos_e_failure = 99112,
  s_err_opos_e_timeout = 99113,
  s_err_opos_e_busy = 99114,
  s_err_opos_e_extended = 99115,
};

struct TErrorRow {
  TEquipmentError Code;
  std::string_view Text;
};

// One row for each error, in the order of the codes.
std::span<const TErrorRow> ErrorCatalogue();

}  // namespace kestu
