#!/usr/bin/env bash
# Has a speech recogniser listen to the built voices, to find the lines that are hard to understand.
# Usage: tools/listen.sh [REGEX]    REGEX picks rows of lines.tsv: name, voice, document, text.
# Needs pocketsphinx and pocketsphinx-en-us. VOICES names another folder of voices.
# Names, homophones and lone words often count as wrong though they are well said: read what was heard.
set -euo pipefail

voices=${VOICES:-$(dirname "$0")/../build/share/unit4/voices}
model=/usr/share/pocketsphinx/model/en-us
worst=20
command -v pocketsphinx_batch >/dev/null || { echo "Install pocketsphinx and pocketsphinx-en-us." >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

grep -E -- "${1:-.}" "$voices/lines.tsv" | sort -t $'\t' -u -k1,1 >"$work/rows" ||
    { echo "No line matches." >&2; exit 1; }
cut -f1 "$work/rows" | split -e -n "r/$(nproc)" - "$work/job."

recognise() {
    local name
    while read -r name; do
        # The recogniser expects some quiet around the words.
        opusdec --quiet --rate 16000 "$voices/$name.opus" - |
            sox -R -V1 -t s16 -r 16000 -c 1 - "$work/$name.raw" pad 0.3 0.3 dither
    done <"$1"
    pocketsphinx_batch -hmm $model/en-us -lm $model/en-us.lm.bin -dict $model/cmudict-en-us.dict \
        -adcin yes -cepdir "$work" -cepext .raw -ctl "$1" -hyp "$1.heard" -logfn /dev/null
}

running=()
for job in "$work"/job.*; do
    recognise "$job" &
    running+=($!)
done
for job in "${running[@]}"; do wait "$job"; done

sed -E 's/^(.*)\(([^ ]+) [^ ]+\)$/\2\t\1/' "$work"/job.*.heard >"$work/heard"
awk -F '\t' -v faults="$work/faults" '
    BEGIN {
        split("one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen " \
              "sixteen seventeen eighteen nineteen", units, " ")
        split("ten twenty thirty forty fifty sixty seventy eighty ninety", tens, " ")
        printf "" >faults
    }
    function spelled(n) { return n == 100 ? "one hundred" : n < 20 ? units[n] : tens[int(n / 10)] " " units[n % 10] }
    function words(text, list,    count, i, plain) {
        text = tolower(text)
        gsub(/\047|’|\*/, "", text)
        gsub(/[^a-z0-9$]+/, " ", text)
        gsub(/\$[0-9]+/, "& dollars", text)
        gsub(/\$/, "", text)
        count = split(text, list, " ")
        for (i = 1; i <= count; i++)
            plain = plain " " (list[i] ~ /^([1-9][0-9]?|100)$/ ? spelled(list[i] + 0) : list[i])
        return split(plain, list, " ")
    }
    function least(a, b) { return a < b ? a : b }
    function distance(a, n, b, m,    i, j, d) {
        for (i = 0; i <= n; i++)
            for (j = 0; j <= m; j++)
                d[i, j] = !i || !j ? i + j : least(least(d[i-1, j], d[i, j-1]) + 1, d[i-1, j-1] + (a[i] != b[j]))
        return d[n, m]
    }
    NR == FNR { heard[$1] = $2; next }
    {
        n = words($4, said)
        m = words(heard[$1], got)
        errors = distance(said, n, got, m)
        total[$2] += n
        wrong[$2] += errors
        if (errors) printf "%d of %d  %s (%s, %s)  %s  =>  %s\n", errors, n, $1, $2, $3, $4, heard[$1] >faults
    }
    END { for (v in total) printf "%-9s %5.1f%% wrong of %d words\n", v, 100 * wrong[v] / total[v], total[v] }
' "$work/heard" "$work/rows" | sort
echo
sort -k1,1nr -k3,3n "$work/faults" | sed -n "1,${worst}p"
