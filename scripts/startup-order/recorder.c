/* Preloaded into a program compiled with -finstrument-functions
   (scripts/startup-order.py): notes each function entered, once, until the
   process gets SIGUSR1, and at its exit writes one line per function to the
   file TS_STARTUP_RECORD names: the object the function sits in and its
   offset there, which nm's addresses of that object match. Every thread
   enters here, so the table is a lock-free set of addresses. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stdatomic.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

/* Far more slots than the program has functions (about 60,000), so that
   probing stays short. */
#define SLOTS (1u << 20)

static _Atomic uintptr_t slots[SLOTS];
static atomic_int stopped;

__attribute__((no_instrument_function)) void __cyg_profile_func_enter(void* function, void* caller)
{
    (void)caller;
    if (atomic_load_explicit(&stopped, memory_order_relaxed))
        return;
    const uintptr_t address = (uintptr_t)function;
    size_t i = (size_t)((address >> 4) * 2654435761u) & (SLOTS - 1);
    for (size_t probes = 0; probes < SLOTS; ++probes, i = (i + 1) & (SLOTS - 1)) {
        uintptr_t seen = atomic_load_explicit(&slots[i], memory_order_relaxed);
        if (seen == 0
            && atomic_compare_exchange_strong_explicit(&slots[i], &seen, address, memory_order_relaxed,
                   memory_order_relaxed))
            return;
        if (seen == address)
            return;
    }
}

__attribute__((no_instrument_function)) void __cyg_profile_func_exit(void* function, void* caller)
{
    (void)function;
    (void)caller;
}

__attribute__((no_instrument_function)) static void stop(int signal)
{
    (void)signal;
    atomic_store(&stopped, 1);
}

__attribute__((constructor, no_instrument_function)) static void start(void)
{
    struct sigaction action = {0};
    action.sa_handler = stop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGUSR1, &action, NULL);
}

__attribute__((destructor, no_instrument_function)) static void write_record(void)
{
    atomic_store(&stopped, 1);
    const char* path = getenv("TS_STARTUP_RECORD");
    FILE* out = path ? fopen(path, "w") : NULL;
    if (!out)
        return;
    for (size_t i = 0; i < SLOTS; ++i) {
        const uintptr_t address = atomic_load_explicit(&slots[i], memory_order_relaxed);
        Dl_info info;
        if (address && dladdr((void*)address, &info) && info.dli_fname)
            fprintf(out, "%s %lx\n", info.dli_fname, (unsigned long)(address - (uintptr_t)info.dli_fbase));
    }
    fclose(out);
}
