'use client';

import { useCallback, useEffect, useState } from 'react';
import { useAuthStore } from '@/components/auth/use-auth-store';
import { brainApi } from '@/lib/marketing';
import { EMPTY_SNAPSHOT, settleOutreach, type OutreachData } from '@/lib/marketing/outreach';

export interface OutreachState extends OutreachData {
  loading: boolean;
  error: string | null;
  reload(): void;
}

/**
 * The outreach snapshot and the lead list, read together on opening and on each reload. Without a bearer token
 * (a browser session lives in cookies, which the marketing service does not take) nothing is asked and the
 * figures stay empty; a failed read keeps the figures shown before.
 */
export function useOutreach(): OutreachState {
  const signedIn = useAuthStore((state) => Boolean(state.token));
  const [data, setData] = useState<OutreachData>({ snapshot: EMPTY_SNAPSHOT, leads: [] });
  const [loading, setLoading] = useState(true);
  const [error, setError] = useState<string | null>(null);
  const [round, setRound] = useState(0);

  useEffect(() => {
    let current = true;
    setLoading(true);
    setError(null);
    if (!signedIn) {
      setData({ snapshot: EMPTY_SNAPSHOT, leads: [] });
      setLoading(false);
      return;
    }
    void Promise.allSettled([brainApi.outreachSnapshot(), brainApi.leadsList()]).then(([snapshot, leads]) => {
      if (!current) return;
      const outcome = settleOutreach(snapshot, leads);
      if (outcome.ok) setData(outcome.data);
      else setError(outcome.error);
      setLoading(false);
    });
    return () => {
      current = false;
    };
  }, [signedIn, round]);

  const reload = useCallback(() => setRound((value) => value + 1), []);
  return { ...data, loading, error, reload };
}
