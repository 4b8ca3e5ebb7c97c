/* What one thread waking another costs on this machine: two threads passing a token through
 * a pair of eventfds, back to back and with the first side sleeping 1 ms before each pass (as a
 * link thread idles between a fleet's polls). Every request of Vantrel's link has such wake-ups
 * on its path (reply to the link thread, hand-over to the main thread and back); libmodbus and
 * the raw client have none beyond the peer's. Prints one table row per pattern. */
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

static int tam, z_powrotem, ile;

static void przekaz(int fd)
{
    uint64_t v = 1;
    if (write(fd, &v, sizeof v) != sizeof v)
        abort();
}

static void odbierz(int fd)
{
    uint64_t v;
    if (read(fd, &v, sizeof v) != sizeof v)
        abort();
}

static void *druga(void *x)
{
    (void)x;
    for (int i = 0; i < ile; i++) {
        odbierz(tam);
        przekaz(z_powrotem);
    }
    return NULL;
}

static double teraz(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

static double cpu(void)
{
    struct rusage u;
    getrusage(RUSAGE_SELF, &u);
    return (double)(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + (double)(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

static void wzor(int n, int przerwa_us)
{
    ile = n;
    tam = eventfd(0, EFD_CLOEXEC);
    z_powrotem = eventfd(0, EFD_CLOEXEC);
    if (tam < 0 || z_powrotem < 0)
        abort();
    pthread_t t;
    if (pthread_create(&t, NULL, druga, NULL) != 0)
        abort();
    const double c0 = cpu();
    double sciana = 0;
    for (int i = 0; i < n; i++) {
        if (przerwa_us)
            usleep((useconds_t)przerwa_us);
        const double s = teraz();
        przekaz(tam);
        odbierz(z_powrotem);
        sciana += teraz() - s;
    }
    pthread_join(t, NULL);
    const double c = cpu() - c0;
    /* a pass is two wake-ups; the 1 ms pattern's CPU includes the sleeper's own wake-up */
    printf("| thread wake-up, %s | %d | %.1f | %.1f |\n", przerwa_us ? "after 1 ms idle" : "back to back", n,
           sciana / n / 2 * 1e6, c / n / 2 * 1e6);
    close(tam);
    close(z_powrotem);
}

int main(int argc, char **argv)
{
    const int n = argc > 1 ? atoi(argv[1]) : 20000;
    if (n <= 0)
        return 2;
    wzor(n, 0);
    wzor(n / 4 > 0 ? n / 4 : 1, 1000);
    return 0;
}
