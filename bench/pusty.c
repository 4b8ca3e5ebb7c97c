/* The start-up floor of a one-shot program: a C program that starts and exits. */
int main(void)
{
    return 0;
}
