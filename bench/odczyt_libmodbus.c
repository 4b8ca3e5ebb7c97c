/* The peer of the one-shot read row: what a minimal libmodbus program does for one read of
 * input registers on a serial line and exit, as vantrel-cli read does it.
 *
 *   odczyt_libmodbus DEVICE BAUD ADDRESS START COUNT
 */
#include <errno.h>
#include <modbus.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char **argv)
{
    if (argc != 6) {
        fprintf(stderr, "usage: %s DEVICE BAUD ADDRESS START COUNT\n", argv[0]);
        return 2;
    }
    const int baud = atoi(argv[2]), adres = atoi(argv[3]), start = atoi(argv[4]), ile = atoi(argv[5]);
    if (ile < 1 || ile > 125) {
        fprintf(stderr, "COUNT must be 1..125\n");
        return 2;
    }
    modbus_t *ctx = modbus_new_rtu(argv[1], baud, 'N', 8, 2);
    if (!ctx || modbus_set_slave(ctx, adres) != 0 || modbus_connect(ctx) != 0) {
        fprintf(stderr, "%s: %s\n", argv[1], modbus_strerror(errno));
        return 1;
    }
    modbus_set_response_timeout(ctx, 1, 0);
    uint16_t rej[125];
    const int n = modbus_read_input_registers(ctx, start, ile, rej);
    if (n != ile) {
        fprintf(stderr, "read: %s\n", modbus_strerror(errno));
        modbus_close(ctx);
        modbus_free(ctx);
        return 1;
    }
    for (int i = 0; i < n; ++i)
        printf("%d %u\n", start + i, (unsigned)rej[i]);
    modbus_close(ctx);
    modbus_free(ctx);
    return 0;
}
