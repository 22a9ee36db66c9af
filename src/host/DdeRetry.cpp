#include "host/DdeRetry.h"

namespace kv {

bool DdeTryAgain(DdeTransaction transaction, DdeFailure failure, int tries) {
    if (tries >= DdeTransactionTries) return false;
    switch (failure) {
        case DdeFailure::Busy:
        case DdeFailure::OutOfMemory:
        case DdeFailure::NotPosted: return true;
        case DdeFailure::StrayAnswer: return transaction == DdeTransaction::Request;
        case DdeFailure::Refused:
        case DdeFailure::TimedOut:
        case DdeFailure::Other: return false;
    }
    return false;
}

}  // namespace kv
