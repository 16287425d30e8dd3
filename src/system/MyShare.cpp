#include "system/MyShare.h"

MyShare::MyShare() {
    log.push_back("create");
}
