# Sourced by the script tests. expect NAME EXPECTED COMMAND...: runs the command, which must pass when EXPECTED is
# empty, else fail with EXPECTED in its output; counts the cases that do not in failures.
failures=0
expect() {
    local name=$1 expected=$2 output
    shift 2
    if output=$("$@" 2>&1); then
        [[ -z $expected ]] && return 0
        echo "$name: passed, expected: $expected"
    elif [[ -n $expected && $output == *"$expected"* ]]; then
        return 0
    else
        echo "$name: ${expected:+expected: $expected, }got:"$'\n'"$output"
    fi
    failures=$((failures + 1))
}
