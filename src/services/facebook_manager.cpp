/*
 * Creates the single analytics facade on first use.
 */
#include "services/facebook_manager.h"

namespace Tolvo {

FacebookManager& FacebookManager::GetInstance() {
    static FacebookManager instance;
    return instance;
}

}  // namespace Tolvo
