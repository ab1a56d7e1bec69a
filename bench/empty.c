/* empty: a whole run of a program whose main does nothing. */
int main(void)
{
    return 0;
}
