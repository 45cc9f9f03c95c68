#!/bin/bash
# A large quorbital batch as a Slurm job array: array task K of N plays
# shard K/N of the same batch on the cores Slurm gave it and writes
# results/shard-K.json. Submit it from the checkout after a build:
#
#   jobid=$(sbatch --parsable scripts/batch.slurm)
#   sbatch --dependency=afterany:$jobid --wrap \
#     'build/quorbital merge results/shard-*.json --json results/all.json'
#
# Change the array size (it must run from 1: the task number is the shard
# number), the batch (every task must be given the same one) and the
# resources below; nothing else needs to change.
#SBATCH --job-name=quorbital-batch
#SBATCH --array=1-8
#SBATCH --cpus-per-task=4
#SBATCH --time=04:00:00
#SBATCH --output=quorbital-batch-%A_%a.log
set -euo pipefail

QUORBITAL=${QUORBITAL:-build/quorbital}
mkdir -p results

# A shard whose matches crashed still writes its file and exits with 1, so
# that Slurm shows the task as failed; the merge job runs either way.
"$QUORBITAL" batch \
  --maps twin-rivers \
  --opponents economy,rush,turtle,cloak,quorbital \
  --seeds 100 \
  --jobs "$SLURM_CPUS_PER_TASK" \
  --shard "$SLURM_ARRAY_TASK_ID/$SLURM_ARRAY_TASK_COUNT" \
  --quiet \
  --json "results/shard-$SLURM_ARRAY_TASK_ID.json"
