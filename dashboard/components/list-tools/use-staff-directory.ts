'use client';
// The staff directory, read once into the one cache entry every assignee picker shares.
import useSWR from 'swr';
import { api } from '@/lib/api';
import { directoryMembers, STAFF_DIRECTORY_KEY } from '@/lib/list-tools/staff-directory';

const readDirectory = () => api.staffDirectory().then(directoryMembers);

export function useStaffDirectory() {
  return useSWR(STAFF_DIRECTORY_KEY, readDirectory, { revalidateOnFocus: false });
}
