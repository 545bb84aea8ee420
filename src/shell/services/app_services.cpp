/*
 * Holds the single AppServices, created on the first call to Services.
 */
#include "shell/services/app_services.h"

AppServices& Services() {
    static AppServices services;
    return services;
}
