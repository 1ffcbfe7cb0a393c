#pragma once
// The controls of the fake's history exports (FakeHistoryExports.cpp),
// beside those of FakeLibrary.h, which still give each call its status, gate
// and hook: what each call was handed, copied when it was made, and what the
// calls write back on 0x9000.

#include <cstdint>
#include <string>
#include <vector>

#include "devicelib/api/TLRecords.h"

namespace fakelib::histories {

// One call as the library saw it. Only the fields of its export are filled.
struct Seen {
    std::string name;
    uint32_t walletType = 0;
    std::string text;             // addresses, the transaction id(s) or the address
    std::string contract;         // tl_Transactions' contract text
    bool contractNull = false;
    int count = 0;                // tl_TransactionStatus' number of ids
    std::vector<uint8_t> states;  // its status bytes on entry
    std::string typeName;         // tl_MetaTransactions' expanded name
    std::vector<std::string> addresses;
    size_t unusedSize = 0;
    bool outputWasDefault = true;  // the record or list handed in was untouched
    std::vector<char> sourceOnEntry;  // tl_TransactionDetails' buffer on entry
};

void reset();
std::vector<Seen> seen(const std::string& name);

// tl_Transactions' records, source text and count of records left out.
void setHistory(std::vector<transactionDataS> records, std::string source, size_t leftOut = 0);
// tl_TransactionDetails' record and source text (written on any status when
// `always`, as a library that fills part of the record before failing).
void setDetails(transactionDataS record, std::string source, bool always = false);
// tl_TransactionStatus' bytes, as many as the count allows.
void setStates(std::vector<uint8_t> states);
// tl_OutboundTransactionsCount's count.
void setCount(uint64_t count);
// tl_MetaTransactions: with `before`, an accepted call runs its completion
// with these before it returns; otherwise the completion waits for
// completeMeta.
void setMetaBefore(bool before, uint16_t status = 0x9000, std::vector<metaTransactionDetailS> records = {});
// Runs and forgets the completions of the accepted calls still waiting;
// how many ran.
size_t completeMeta(uint16_t status, const std::vector<metaTransactionDetailS>& records);

}  // namespace fakelib::histories
